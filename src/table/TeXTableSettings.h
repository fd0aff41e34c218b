#ifndef TEXTABLESETTINGS_H
#define TEXTABLESETTINGS_H

/**
 * \brief The options of one TeX export of a worksheet: whether the tabular sits in a table
 * float captioned with the worksheet's name, whether a line of column names heads it, and how
 * its columns are aligned.
 */
struct TeXTableSettings {
    enum Alignment : int { Left = 0, Center = 1, Right = 2 };

    bool with_caption = false;
    bool with_labels = false;
    int columns_alignment = Center;
};

#endif // TEXTABLESETTINGS_H
