/*
 * Hands the arguments and workbench::startUp to forms::run and returns its result.
 */
#include "forms/application.h"
#include "workbench/windows.h"

int main(int argc, char* argv[]) { return forms::run(argc, argv, workbench::startUp); }
