#pragma once
// Articles of other tables, added as they stand in their table (without the
// client/server checks), each told apart from the others of its table in the
// fields that table keeps unique (names, labels, order). For tests whose
// subject is a table that only points to them.

#include "store/xi/XiClientServeur.h"

#include <QtCore/QString>

#include <cstdint>
#include <stdexcept>

namespace vsm::essai {

class TArticlesDistincts {
public:
    // A new article of ATable; its identity and its unique fields come from one counter.
    template <class T>
    uint32_t Ajouter(TXiClientServeur_* ATable) {
        T r;
        const uint32_t n = ++FCompteur;
        r.Ident = n;
        const QString texte = QStringLiteral("article %1").arg(n);
        if constexpr (requires { r.Nom = texte; })
            r.Nom = texte;
        if constexpr (requires { r.Libelle = texte; })
            r.Libelle = texte;
        if constexpr (requires { r.NomTEV = texte; })
            r.NomTEV = texte;
        if constexpr (requires { r.NomKORVANE = texte; })
            r.NomKORVANE = texte;
        if constexpr (requires { r.IdCompetence = texte; })
            r.IdCompetence = texte;
        if constexpr (requires { r.Ordre = int32_t(n); })
            r.Ordre = int32_t(n);
        const uint32_t numero = ATable->AjouterArticle(&r);
        if (numero == 0)
            throw std::logic_error("article refused by its table");
        return numero;
    }

private:
    uint32_t FCompteur = 0;
};

} // namespace vsm::essai
