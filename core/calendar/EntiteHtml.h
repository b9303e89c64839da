#pragma once
// The HTML 4.01 character entities: character code to entity text and back.
// Characters without a named entity are written as a numeric reference.

#include <QtCore/QHash>
#include <QtCore/QString>

namespace vsm {

class TEntitesHtml {
public:
    // The four markup entities (34, 38, 60, 62) and the 248 others of HTML 4.01.
    TEntitesHtml();
    void SetVal(char32_t ACode, const QString& AEntite);
    // "&eacute;" for 233; "&#%d;" with the code when there is no named entity.
    QString EntiteDuCaractere(char32_t ACaractere) const;
    // The character of an entity text ("&eacute;"), or 0 when unknown.
    char32_t CaractereDeLEntite(const QString& AEntite) const;
    int NombreEntites() const { return int(FEntites.size()); }

private:
    QHash<char32_t, QString> FEntites;
    QHash<QString, char32_t> FCaracteres;
};

// The shared table, created on first use.
const TEntitesHtml& EntitesHtml();

} // namespace vsm
