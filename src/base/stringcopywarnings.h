#pragma once
// GCC 12 at -O3 inlines the copy of a short literal into a std::string (an assignment of the
// literal, the literal joined to another string, or the string then moved into a vector) and
// reports an impossible memcpy in the standard library's char_traits: a bound beyond any object
// (-Wstringop-overflow), an offset out of the object's bounds (-Warray-bounds) or an overlap
// (-Wrestrict). The copies are sound; the compiler is wrong (GCC bug 105329). The two macros
// silence those warnings for the statements between them, only at the places where GCC 12
// reports them, and only for GCC 12.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#define STRING_COPY_WARNINGS_OFF                                                             \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wstringop-overflow\"") \
        _Pragma("GCC diagnostic ignored \"-Warray-bounds\"")                                 \
            _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define STRING_COPY_WARNINGS_ON _Pragma("GCC diagnostic pop")
#else
#define STRING_COPY_WARNINGS_OFF
#define STRING_COPY_WARNINGS_ON
#endif
