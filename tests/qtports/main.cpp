#include <gtest/gtest.h>

#include <QCoreApplication>

// The Qt ports need an application object and its event loop on the test thread, which plays the
// part of the UI thread.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName("orvan-tests");
  QCoreApplication::setApplicationName("qtports_tests");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
