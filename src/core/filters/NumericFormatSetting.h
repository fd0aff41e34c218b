#ifndef NUMERICFORMATSETTING_H
#define NUMERICFORMATSETTING_H

class QVariant;

/**
 * \brief The format letter of numbers shown as text, as the user's settings keep it.
 *
 * The main window and every new numeric column read the same stored value, each with a
 * default of its own. What a settings file holds may be any text, so only the five format
 * letters of Double2StringFilter are taken from it.
 */
namespace NumericFormatSetting {

//! The letter e, E, f, g or G that \a stored holds, as a one-character text or a character,
//! or as the character code of one of them (103 for g); \a byDefault for anything else.
char letter(const QVariant &stored, char byDefault);

//! How a new numeric column shows its numbers.
struct ColumnDefaults {
    char format;
    int digits;
};

//! The format and digits of new numeric columns from the user's settings ("General" group),
//! 'f' with 14 digits where the settings hold none.
ColumnDefaults columnDefaults();

} // namespace NumericFormatSetting

#endif // NUMERICFORMATSETTING_H
