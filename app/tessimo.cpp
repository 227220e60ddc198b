// The program entry. The program reads no option, environment variable or
// settings file: the arguments only go to the toolkit, which keeps them for
// the program path.
#include "app/TessimoStart.h"

int main(int argc, char** argv) {
  return TessimoRun(argc, argv);
}
