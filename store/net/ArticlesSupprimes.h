#pragma once
// What a teacher's grades file keeps for its merge back into the school base:
// the identifier counter of every stored table of the school base when the
// file was generated, and a copy of each article deleted by the teacher that
// came from the school base. Tables are keyed by their stored name.

#include "core/meta/ObjetSerialisable.h"
#include "store/xi/XiClientServeur.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vsm {

class TCompteurIdentBaseDOrigine : public TObjetSerialisable {
    VSM_OBJET_SERIALISABLE(TCompteurIdentBaseDOrigine)
public:
    // The counters in the order their names were first recorded.
    using TAssociation = std::vector<std::pair<QString, uint32_t>>;

    void SetCompteurIdent(const QString& ACle, uint32_t AValeur);
    // 0 for a name never recorded.
    uint32_t GetCompteurIdent(const QString& ANomDonnee) const;
    // Empties the association and gives its entries.
    TAssociation Vider();
    const TAssociation& Compteurs() const { return FCompteurs; }

    // The entry count (signed 32-bit), then for each entry its name and its counter.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // Empties first; an entry read twice keeps the last value; a count the
    // stream cannot hold is refused.
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    TAssociation FCompteurs;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TCompteurIdentBaseDOrigine, TObjetSerialisable)

class TArticlesSupprimes {
public:
    TArticlesSupprimes();
    ~TArticlesSupprimes();
    TArticlesSupprimes(const TArticlesSupprimes&) = delete;
    TArticlesSupprimes& operator=(const TArticlesSupprimes&) = delete;

    // Copies the article into the copy table of its table (created on first use).
    void AjouterArticleSupprime(const TXiClientServeur_* ATableConcernee, uint32_t ANumeroArticleSupprime);
    // EExceptionArticleInexistant when the copy table of that name holds no
    // article of that ident.
    void EnleverArticleSupprime(const QString& ANomDonnee, uint32_t AIdentArticleSupprime);
    // The copy table, or null.
    TXiClientServeur_* GetArticles(const TXiClientServeur_* ATableConcernee) const;
    TXiClientServeur_* GetArticles(const QString& ANomDonnee) const;
    void Vider();
    int32_t NombreTables() const { return int32_t(FListeTables.size()); }

    // The stored name of a table, from its persistence link; empty without one.
    static QString NomDonnee(const TXiClientServeur_* ATable);

private:
    std::map<QString, std::unique_ptr<TXiClientServeur_>> FListeTables;
};

} // namespace vsm
