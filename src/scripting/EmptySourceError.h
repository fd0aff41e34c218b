#ifndef EMPTYSOURCEERROR_H
#define EMPTYSOURCEERROR_H

#include <muParserError.h>

/**
 * \brief Raised by the formula functions that read project data when the cell they read is
 * empty or does not exist.
 *
 * It travels through the parser like any parser error, so that evaluation stops at once, but
 * scripts answer it with an empty text instead of reporting it: an empty source is no fault
 * of the formula.
 */
class EmptySourceError : public mu::ParserError
{
public:
    EmptySourceError() : mu::ParserError("empty source cell") { }
};

#endif // EMPTYSOURCEERROR_H
