#include <cstdio>

int main() {
  std::puts("orvan-cli");
  return 0;
}
