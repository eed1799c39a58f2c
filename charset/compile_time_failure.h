#pragma once

// Stops an evaluation at compile time: the function has no definition and is no constant
// expression, so a call that a consteval function reaches does not compile, and the compiler
// shows the call with its reason. The programs are built without exceptions, where a throw
// cannot stand even in a consteval function.
void compileTimeFailure(const char* reason);
