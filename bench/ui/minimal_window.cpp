// The yardstick of the start-up measurements: a bare Qt Quick window with one text, started,
// drawn and reported the way `orvan --first-frame` reports the title scene ("first-frame" once the
// first frame is on screen, then it quits).

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <iostream>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QQuickWindow window;
  window.resize(450, 800);
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(
      "import QtQuick\n"
      "Rectangle { color: \"#f4ead5\"; Text { anchors.centerIn: parent; text: \"九州城池\"; font.pixelSize: "
      "48 } }",
      QUrl());
  auto* root = qobject_cast<QQuickItem*>(component.create());
  if (root == nullptr) {
    std::cerr << component.errorString().toStdString();
    return 1;
  }
  root->setParentItem(window.contentItem());
  root->setSize(window.size());
  QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
    std::cout << "first-frame" << std::endl;
    QCoreApplication::quit();
  });
  window.show();
  const int result = QGuiApplication::exec();
  delete root;
  return result;
}
