// Planted after main.cpp's own code: a sixth global mySwap, which
// tests/overloads.txt does not list and link.overloads must find in a
// link-time optimised build too, where it reads main.cpp's object.
void mySwap(long& a, long& b);
void mySwap(long& a, long& b)
{
    const long tmp = a;
    a = b;
    b = tmp;
}
