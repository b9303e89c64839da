#include "model/tables/TableAmb_Entreprise.h"

#include "core/objects/Chaine.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/Encodages.h"

#include <vector>

namespace vsm {

namespace {

TCardinalDynArray NumerosEgaux(TIndexComparaison<TypeEntreprise>* AIndex, const TypeEntreprise& ACle) {
    return AIndex->ChercherNumeros(ACle, 1);
}

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

void TXiEntreprise::LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const {
    const TypeEntreprise* e = Contenu(ANumero);
    if (e && FXiCoordonnees->LireArticleSiExiste(e->NumeroCoordonnees, ACoordonnees))
        return;
    FXiCoordonnees->InitialiserArticle(ACoordonnees);
}

QString TXiEntreprise::GetLibelleVille(uint32_t ANumero) const {
    // Every step reads without raising: an absent company, address or town
    // gives an empty text.
    const TypeEntreprise* e = Contenu(ANumero);
    return e ? FXiCoordonnees->GetLibelleVille(e->NumeroCoordonnees) : QString();
}

TCardinalDynArray TXiEntreprise::GetNumerosParCompagnieAssurance(uint32_t ANumero) {
    TypeEntreprise cle;
    cle.NumeroCompagnieAssurance = ANumero;
    return NumerosEgaux(FIndexNumeroCompagnieAssurance, cle);
}

TCardinalDynArray TXiEntreprise::GetNumerosParDomaineProfessionnel(uint32_t ANumero) {
    TypeEntreprise cle;
    cle.NumeroDomaineProfessionnel = ANumero;
    return NumerosEgaux(FIndexNumeroDomaineProfessionnel, cle);
}

TCardinalDynArray TXiEntreprise::GetNumerosParSiegeSocial(uint32_t ANumero) {
    TypeEntreprise cle;
    cle.NumeroSiegeSocial = ANumero;
    return NumerosEgaux(FIndexNumeroSiegeSocial, cle);
}

void TXiEntreprise::ListerParRaisonSociale(bool AExtraitesSeulement, TCardinalDynArray& ANumeros) {
    ANumeros = FIndexRaisonSociale->Numeros();
    if (!AExtraitesSeulement)
        return;
    std::vector<uint32_t> extraites;
    for (uint32_t n : ANumeros)
        if (EstExtraite(n))
            extraites.push_back(n);
    ANumeros = EnTableau(extraites);
}

void TXiEntreprise::ListerDeDomaineProfessionnel(uint32_t ANumeroDomaine, TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> numeros;
    for (uint32_t n : FIndexRaisonSociale->Numeros()) {
        const TypeEntreprise* e = Contenu(n);
        if (e && e->NumeroDomaineProfessionnel == ANumeroDomaine)
            numeros.push_back(n);
    }
    ANumeros = EnTableau(numeros);
}

uint32_t TXiEntreprise::ChercherParRaisonSociale(const QString& ARaisonSociale, bool AApproche) {
    if (AApproche)
        return ChercherParLibelleTolerant(FIndexRaisonSociale, ARaisonSociale);
    TypeEntreprise cle;
    cle.RaisonSociale = ARaisonSociale;
    return FIndexRaisonSociale->ChercherPremier(cle);
}

void TXiEntreprise::GetNumerosParRaisonSociale(const QString& ARaisonSociale, bool AApproche,
                                               TCardinalDynArray& ANumeros) {
    TypeEntreprise cle;
    if (!AApproche) {
        cle.RaisonSociale = ARaisonSociale;
        ANumeros = FIndexRaisonSociale->ChercherNumeros(cle);
        return;
    }
    std::vector<uint32_t> numeros;
    cle.RaisonSociale = Chaine::ConvertirParEncodage(ARaisonSociale, TEncoding::ASCII());
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexRaisonSociale, &cle, 0);
    TypeEntreprise e;
    while (curseur.SuivantEtLire(&e)) {
        // Trimmed, case and accents ignored.
        if (Chaine::ComparerSansCasseNiAccents(Trim(e.RaisonSociale), Trim(ARaisonSociale)) != 0)
            break;
        numeros.push_back(curseur.FNumero);
    }
    ANumeros = EnTableau(numeros);
}

uint32_t TXiEntreprise::NombreExtraites() {
    TypeEntreprise cle;
    cle.EstExtrait = true;
    return FIndexExtraction->CompterEgaux(cle);
}

void TXiEntreprise::ExtraireToutes() {
    TypeEntreprise cle;
    cle.EstExtrait = false;
    for (uint32_t n : FIndexExtraction->ChercherNumeros(cle))
        ModifierExtraction(n, true);
}

void TXiEntreprise::ModifierExtraction(uint32_t ANumero, bool AValeur) {
    TypeEntreprise e;
    if (!LireArticleSiExiste(ANumero, e))
        return;
    e.EstExtrait = AValeur;
    ModifierArticle(ANumero, &e);
}

void TXiEntreprise::InitialiserArticleVide(TypeEntreprise& AArticle) {
    TXiEntreprise_Base::InitialiserArticleVide(AArticle);
    AArticle.EstExtrait = true;
}

} // namespace vsm
