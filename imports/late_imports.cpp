// A program that imports what Windows 95 and NT 4.0 lack, for the check of the import tables:
// the check must name each of these.
#include <windows.h>

int main() {
    LARGE_INTEGER size{};
    GetFileSizeEx(GetStdHandle(STD_INPUT_HANDLE), &size);
    return static_cast<int>(GetTickCount64() % 2) + (GetAncestor(nullptr, GA_ROOT) ? 1 : 0) +
           static_cast<int>(size.QuadPart % 2);
}
