// Planted: a read of freed memory, where ASan must stop the program.
int main(int argc, char** /*argv*/)
{
    int* freed = new int(argc);
    delete freed;
    return *freed == argc ? 0 : 0;
}
