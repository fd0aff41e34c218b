#ifndef SCRIPTVARIABLE_H
#define SCRIPTVARIABLE_H

class Script;

/**
 * \brief One variable of a script that a caller sets before each of many evaluations.
 *
 * Where the language gives out the variable's address it is set there, so that a run over
 * many rows or cells looks no name up; otherwise through the script by name.
 */
class ScriptVariable
{
public:
    //! \a name must live as long as the variable.
    ScriptVariable(Script &script, const char *name);

    // Inline: they run once per variable for every cell a formula fills.
    void setDouble(double value)
    {
        if (m_address)
            *m_address = value;
        else
            setByName(value);
    }
    void setInt(int value)
    {
        if (m_address)
            *m_address = value;
        else
            setByName(value);
    }

private:
    void setByName(double value);
    void setByName(int value);

    Script &m_script;
    const char *m_name;
    double *m_address;
};

#endif // SCRIPTVARIABLE_H
