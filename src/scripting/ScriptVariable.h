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

    void setDouble(double value);
    void setInt(int value);

private:
    Script &m_script;
    const char *m_name;
    double *m_address;
};

#endif // SCRIPTVARIABLE_H
