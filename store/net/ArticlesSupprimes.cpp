#include "store/net/ArticlesSupprimes.h"

#include "core/meta/Formatter.h"

#include <algorithm>

namespace vsm {

// ---------------------------------------------------------------------------
// Identifier counters

void TCompteurIdentBaseDOrigine::SetCompteurIdent(const QString& ACle, uint32_t AValeur) {
    for (auto& [nom, valeur] : FCompteurs) {
        if (nom == ACle) {
            valeur = AValeur;
            return;
        }
    }
    FCompteurs.emplace_back(ACle, AValeur);
}

uint32_t TCompteurIdentBaseDOrigine::GetCompteurIdent(const QString& ANomDonnee) const {
    for (const auto& [nom, valeur] : FCompteurs)
        if (nom == ANomDonnee)
            return valeur;
    return 0;
}

TCompteurIdentBaseDOrigine::TAssociation TCompteurIdentBaseDOrigine::Vider() {
    TAssociation r;
    r.swap(FCompteurs);
    return r;
}

void TCompteurIdentBaseDOrigine::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireInteger(int32_t(FCompteurs.size()));
    for (const auto& [nom, valeur] : FCompteurs) {
        AFormatter->EcrireChaine(nom);
        AFormatter->EcrireCardinal(valeur);
    }
}

void TCompteurIdentBaseDOrigine::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    FCompteurs.clear();
    TObjetSerialisable::Deserialiser(AFormatter, AFormat);
    int32_t nombre = 0;
    if (AFormatter->LireInteger(nombre) < 0)
        return;
    // An entry takes at least eight bytes (a string's length and a counter).
    int64_t reste = -1;
    if (TFlux* flux = AFormatter->Flux())
        reste = flux->Size() - flux->Position();
    if (nombre < 0 || (reste >= 0 && int64_t(nombre) > reste / 8))
        throw EReadError(QStringLiteral("Nombre de compteurs invalide : %1").arg(nombre));
    for (int32_t i = 0; i < nombre; ++i) {
        QString nom;
        uint32_t valeur = 0;
        if (AFormatter->LireChaine(nom) < 0 || AFormatter->LireCardinal(valeur) < 0)
            return;
        SetCompteurIdent(nom, valeur);
    }
}

// ---------------------------------------------------------------------------
// Deleted articles

TArticlesSupprimes::TArticlesSupprimes() = default;
TArticlesSupprimes::~TArticlesSupprimes() = default;

QString TArticlesSupprimes::NomDonnee(const TXiClientServeur_* ATable) {
    if (!ATable)
        return QString();
    IPtr<IPersistanceXi> persistance = const_cast<TXiClientServeur_*>(ATable)->GetPersistance();
    return persistance ? persistance->NomTable() : QString();
}

void TArticlesSupprimes::AjouterArticleSupprime(const TXiClientServeur_* ATableConcernee,
                                                uint32_t ANumeroArticleSupprime) {
    const QString nom = NomDonnee(ATableConcernee);
    std::unique_ptr<TXiClientServeur_>& copie = FListeTables[nom];
    if (!copie)
        copie = ATableConcernee->CreerCopieVide();
    if (const void* contenu = ATableConcernee->ContenuParNumero(ANumeroArticleSupprime))
        copie->AjouterArticle(contenu);
}

void TArticlesSupprimes::EnleverArticleSupprime(const QString& ANomDonnee, uint32_t AIdentArticleSupprime) {
    TXiClientServeur_* copie = GetArticles(ANomDonnee);
    if (!copie)
        return;
    const uint32_t numero = copie->NumeroDIdent(AIdentArticleSupprime);
    if (numero == 0 || !copie->SupprimerArticle(numero))
        throw EExceptionArticleInexistant(copie, AIdentArticleSupprime);
}

TXiClientServeur_* TArticlesSupprimes::GetArticles(const TXiClientServeur_* ATableConcernee) const {
    return GetArticles(NomDonnee(ATableConcernee));
}

TXiClientServeur_* TArticlesSupprimes::GetArticles(const QString& ANomDonnee) const {
    auto it = FListeTables.find(ANomDonnee);
    return it == FListeTables.end() ? nullptr : it->second.get();
}

void TArticlesSupprimes::Vider() { FListeTables.clear(); }

} // namespace vsm
