// Linked into the targets that read JSON. Qt 5.15's JSON reader loses the earlier value of a
// key that an object holds twice when that value is an object or an array ([{"a":[1],"a":2}]
// leaks the list): not ours to fix, and it would end every such run. Qt is built without frame
// pointers, so the leak's stack stops in Qt's module and only the module can be named; leaks
// of objects the project allocates keep their own frames and are still reported.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libQt5Core.so\n";
}
