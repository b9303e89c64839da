#include "model/tables/TableAmb_Groupe.h"

#include "core/containers/TypesUtiles.h"
#include "model/tables/TableAmb_Contrat.h"

#include <vector>

namespace vsm {

namespace {
constexpr int cLongueurNomKORVANE = 20;
}

void TXiGroupe::InitialiserArticleVide(TypeGroupe& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.NumeroNiveau = 0;
    AArticle.NumeroGroupeGEP = 0;
    AArticle.NumeroContrat = FXiContrat ? FXiContrat->NumeroContratParDefaut() : 0;
    if (FParametresNotation)
        AArticle.GenreNotation = FParametresNotation->NotationParDefaut();
    AArticle.Visible = true;
    AArticle.OrigineCreation = OCGr_Utilisateur;
    AArticle.EstExtrait = false;
    AArticle.MAJAutoDepuisTEV = false;
}

TypeModeIndexation TXiGroupe::DeclIndexOrigineCreation(const TypeGroupe& AArticle) {
    return AArticle.OrigineCreation == OCGr_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiGroupe::GetNumeroParNomTEV(const QString& ANom) const {
    TypeGroupe cle;
    cle.NomTEV = ANom;
    return FIndexNomTEV->ChercherPremier(cle, 1);
}

uint32_t TXiGroupe::GetNumeroParNomKORVANE(const QString& ANom) const {
    TypeGroupe cle;
    cle.NomKORVANE = ANom;
    return FIndexNomKORVANE->ChercherPremier(cle, 1);
}

uint32_t TXiGroupe::GetNumeroParOrigine(TypeOrigineCreationGroupe AOrigine) const {
    if (AOrigine == OCGr_Utilisateur)
        return 0;
    TypeGroupe cle;
    cle.OrigineCreation = AOrigine;
    return FIndexOrigineCreation->ChercherPremier(cle, 1);
}

TCardinalDynArray TXiGroupe::GetNumerosGroupesDuContrat(uint32_t ANumeroContrat) const {
    TypeGroupe cle;
    cle.NumeroContrat = ANumeroContrat;
    return FIndexNumeroContrat->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiGroupe::GetNumerosGroupesDuGroupeGEP(uint32_t ANumeroGroupeGEP) const {
    TypeGroupe cle;
    cle.NumeroGroupeGEP = ANumeroGroupeGEP;
    return FIndexNumeroGroupeGEP->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiGroupe::GetNumerosGroupesDuNiveau(uint32_t ANumeroNiveau) const {
    TypeGroupe cle;
    cle.NumeroNiveau = ANumeroNiveau;
    return FIndexNumeroNiveau->ChercherNumeros(cle, 1);
}

QString TXiGroupe::GetNom(uint32_t ANumero, bool ANomTEV) const {
    const TypeGroupe* a = Contenu(ANumero);
    return a ? (ANomTEV ? a->NomTEV : a->NomKORVANE) : QString();
}

TCardinalDynArray TXiGroupe::SansGroupeVide(const TCardinalDynArray& ANumeros) const {
    const uint32_t vide = NumeroGroupeVide();
    std::vector<uint32_t> r;
    r.reserve(ANumeros.size());
    for (uint32_t n : ANumeros)
        if (n != vide || vide == 0)
            r.push_back(n);
    return VersCardinalDynArray(r);
}

uint32_t TXiGroupe::NombreGroupes() const {
    const uint32_t vide = NumeroGroupeVide();
    return NombreArticles() - (vide != 0 && ExisteArticle(vide) ? 1 : 0);
}

TCardinalDynArray TXiGroupe::GetNumerosGroupes() const { return SansGroupeVide(FIndexNomKORVANE->Numeros()); }

bool TXiGroupe::ExisteGroupeMAJAutoDepuisTEV() const {
    for (uint32_t n : FIndexNomKORVANE->Numeros())
        if (Contenu(n)->MAJAutoDepuisTEV)
            return true;
    return false;
}

TCardinalDynArray TXiGroupe::GetNumerosGroupesVisiblesExtraits() const {
    TypeGroupe cle;
    cle.Visible = true;
    cle.EstExtrait = true;
    return SansGroupeVide(FIndexVisibleExtraitNomKORVANE->ChercherNumeros(cle, 2));
}

TCardinalDynArray TXiGroupe::GetNumerosGroupesVisibles() const {
    TypeGroupe cle;
    cle.Visible = true;
    const TCardinalDynArray visibles = FIndexVisibleExtraitNomKORVANE->ChercherNumeros(cle, 1);
    return SansGroupeVide(
        FIndexNomKORVANE->TrierNumeros(std::span<const uint32_t>(visibles.begin(), visibles.size()), true));
}

bool TXiGroupe::SetEstExtrait(uint32_t ANumero, bool AValeur) {
    TypeGroupe groupe;
    if ((ANumero != 0 && ANumero == NumeroGroupeVide()) || !LireArticleSiExiste(ANumero, groupe) ||
        groupe.EstExtrait == AValeur)
        return false;
    groupe.EstExtrait = AValeur;
    return ModifierArticle(ANumero, &groupe);
}

bool TXiGroupe::SetVisible(uint32_t ANumero, bool AValeur) {
    TypeGroupe groupe;
    if (!LireArticleSiExiste(ANumero, groupe))
        return false;
    if (ANumero == NumeroGroupeVide())
        return true;
    groupe.Visible = AValeur;
    return ModifierArticle(ANumero, &groupe);
}

bool TXiGroupe::SetEstExtraitDesGroupesVisibles(bool AValeur) {
    TypeGroupe cle;
    cle.Visible = true;
    cle.EstExtrait = !AValeur;
    // The numbers first: each write moves the group within the index.
    const TCardinalDynArray numeros = SansGroupeVide(FIndexVisibleExtraitNomKORVANE->ChercherNumeros(cle, 2));
    bool ecrit = false;
    TypeGroupe groupe;
    for (uint32_t n : numeros) {
        if (!LireArticleSiExiste(n, groupe))
            continue;
        groupe.EstExtrait = AValeur;
        if (ModifierArticle(n, &groupe))
            ecrit = true;
    }
    return ecrit;
}

bool TXiGroupe::SetEstExtraitGroupes(std::span<const uint32_t> ANumeros, bool AValeur) {
    bool change = AValeur && SetEstExtraitDesGroupesVisibles(false);
    for (uint32_t n : ANumeros)
        if (SetEstExtrait(n, AValeur))
            change = true;
    return change;
}

bool TXiGroupe::SetVisibleGroupes(std::span<const uint32_t> ANumeros, bool AValeur) {
    for (uint32_t n : ANumeros)
        if (!SetVisible(n, AValeur))
            return false;
    return true;
}

void TXiGroupe::AfficherEtExtraire(uint32_t ANumero) {
    SetVisible(ANumero, true);
    SetEstExtrait(ANumero, true);
}

bool TXiGroupe::MasquerTousLesGroupes() {
    const TCardinalDynArray groupes = GetNumerosGroupes();
    return SetVisibleGroupes(std::span<const uint32_t>(groupes.begin(), groupes.size()), false);
}

QString TXiGroupe::GetNomTEVUnique(const QString& ANom, uint32_t ANumero) const {
    // Each turn gives a longer name: it ends within as many turns as there are groups.
    QString nom = ANom;
    for (;;) {
        const uint32_t n = GetNumeroParNomTEV(nom);
        if (n == 0 || n == ANumero)
            return nom;
        nom.prepend(QLatin1Char('_'));
    }
}

bool TXiGroupe::NomKORVANEPris(const QString& ANom, uint32_t ANumero) const {
    const uint32_t n = GetNumeroParNomKORVANE(ANom);
    return n != 0 && n != ANumero;
}

QString TXiGroupe::GetNomKORVANEUnique(const QString& ANom, uint32_t ANumero) const {
    QString candidat;
    for (QChar separateur : {QLatin1Char('_'), QLatin1Char('-')}) {
        for (int p = 0; p <= 9; ++p) {
            const QString prefixe = p == 0 ? QString() : QString::number(p);
            const QString limite = prefixe + QString(cLongueurNomKORVANE - prefixe.size(), separateur);
            candidat = prefixe + ANom.left(cLongueurNomKORVANE - prefixe.size());
            // Once the candidate is all separators, putting one more in front
            // changes nothing: the next prefix takes over.
            while (NomKORVANEPris(candidat, ANumero) && candidat != limite) {
                const QString suivant = QString(separateur + candidat).left(cLongueurNomKORVANE);
                if (suivant == candidat)
                    break;
                candidat = suivant;
            }
            if (!NomKORVANEPris(candidat, ANumero))
                return candidat;
        }
    }
    return candidat;
}

} // namespace vsm
