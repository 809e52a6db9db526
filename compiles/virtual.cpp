// Compiles: an overload is chosen while the program is built, from the
// static type of the argument; a virtual function while it runs, from the
// type of the object itself.

#include <iostream>

namespace {

struct Animal {
    Animal() = default;
    Animal(const Animal&) = delete;
    Animal& operator=(const Animal&) = delete;
    virtual ~Animal() = default;
    virtual const char* kind() const { return "an animal"; }
};

struct Dog : Animal {
    const char* kind() const override { return "a dog"; }
};

void show(const Animal& a)
{
    std::cout << "show(const Animal&): " << a.kind() << '\n';
}
void show(const Dog& d)
{
    std::cout << "show(const Dog&): " << d.kind() << '\n';
}

}  // namespace

int main()
{
    Dog dog;
    const Animal& animal = dog;
    show(dog);     // the static type is Dog
    show(animal);  // the static type is Animal; the object is still a dog
}
