/*
 * Writes dataLevel.lua in the current directory and returns runGenerator's status.
 */
#include "tables/generator/Generator.h"

int main(int argc, char**)
{
    using namespace orbilune::tables;
    return runGenerator(levelGenerator(), argc);
}
