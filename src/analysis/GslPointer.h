#ifndef GSLPOINTER_H
#define GSLPOINTER_H

#include <memory>

//! Owns a GSL object and frees it with the free function of its kind, given at construction.
template <typename T>
using GslPointer = std::unique_ptr<T, void (*)(T *)>;

#endif // GSLPOINTER_H
