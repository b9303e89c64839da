#pragma once
// Character entities of SGML and XML texts. A table maps character codes to
// entity names (kept whole, "&amp;"), converts named entities to numeric ones
// and back, and gives the entity of one character. Names compare exactly.
// Numeric entities are decimal: "&#" digits ";" with a value from 0 to 65535.

#include <QtCore/QHash>
#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// "Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d"
extern const char16_t EntiteSgml_RS_EntiteNonTerminee_SD[];
// "L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d"
extern const char16_t EntiteSgml_RS_EntiteHorsBorne_SSD[];
// "L'entité '%s' est inconnue"
extern const char16_t EntiteSgml_RS_EntiteInconnue_S[];

class TEntitesSgml {
public:
    // The four markup characters: quote, ampersand, less-than, greater-than.
    TEntitesSgml();
    virtual ~TEntitesSgml();

    // Sets the name of a code and the code of a name (each added or replaced).
    void SetVal(uint32_t ACaractere, const QString& AValeur);
    // The character's name, else its numeric entity "&#<code>;".
    QString EntiteDuCaractere(QChar ACaractere) const;
    // Every named entity becomes its numeric entity. Raises EConvertError for
    // an "&" without ";" after it, a numeric entity that is not a number from
    // 0 to 65535, and a name the table lacks; positions count from 1.
    QString RemplacerNomsEntitesParCodes(const QString& AChaine) const;
    // Every numeric entity whose code has a name becomes that name; same errors.
    QString RemplacerCodesEntitesParNoms(const QString& AChaine) const;

private:
    QHash<uint32_t, QString> FDict;
    QHash<QString, uint32_t> FRevDict;
};

// The SGML table and the apostrophe "&apos;".
class TEntitesXml : public TEntitesSgml {
public:
    TEntitesXml();
};

} // namespace vsm
