#include "model/tables/TableAmb_Personnel.h"

#include "core/containers/TypesUtiles.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Encodages.h"
#include "store/xi/ExceptionsXi.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

QString EnAscii(const QString& ATexte) { return TEncoding::ASCII()->GetString(TEncoding::ASCII()->GetBytes(ATexte)); }

bool EstOrigineExemple(TypeOrigineCreationPersonnel AOrigine) {
    return AOrigine >= OCPe_Expl_ChefDEtab && AOrigine <= OCPe_Expl_ConseilDiscipline;
}

} // namespace

const TypePersonnel& TXiPersonnel::Membre(uint32_t ANumero) const {
    const TypePersonnel* p = Contenu(ANumero);
    if (!p)
        throw EExceptionArticleInexistant(this, ANumero);
    return *p;
}

// --- Lookups

uint32_t TXiPersonnel::GetNumeroParNomEtPrenom(const QString& ANom, const QString& APrenom) {
    TypePersonnel cle;
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return IndexNomPrenom()->ChercherPremier(cle);
}

uint32_t TXiPersonnel::ChercherParNomPrenom(const QString& ANom, const QString& APrenom, bool ASansAccents) {
    if (!ASansAccents)
        return GetNumeroParNomEtPrenom(ANom, APrenom);
    // Only the entry the plain-letter key leads to is compared.
    TypePersonnel cle;
    cle.Nom = EnAscii(ANom);
    cle.Prenom = EnAscii(APrenom);
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(IndexNomPrenom(), &cle, 2);
    TypePersonnel lu;
    if (!curseur.SuivantEtLire(&lu))
        return 0;
    return ComparerSansCasseNiAccentsLocale(lu.Nom, ANom) == 0 &&
                   ComparerSansCasseNiAccentsLocale(lu.Prenom, APrenom) == 0
               ? curseur.FNumero
               : 0;
}

uint32_t TXiPersonnel::GetNumeroParOrigine(TypeOrigineCreationPersonnel AOrigine) {
    if (!EstOrigineExemple(AOrigine))
        return 0;
    TypePersonnel cle;
    cle.OrigineCreation = AOrigine;
    return IndexOrigineCreation()->ChercherPremier(cle);
}

// --- By referenced article

void TXiPersonnel::NumerosParIndex(TIndexComparaison<TypePersonnel>* AIndex, uint32_t TypePersonnel::*AChamp,
                                   uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypePersonnel cle;
    cle.*AChamp = ANumero;
    ANumeros = AIndex->ChercherNumeros(cle, 1);
}

#define VSM_NUMEROS_PAR(Champ)                                                                                         \
    void TXiPersonnel::GetNumerosPar##Champ(uint32_t ANumero, TCardinalDynArray& ANumeros) {                           \
        NumerosParIndex(FIndex##Champ, &TypePersonnel::Champ, ANumero, ANumeros);                                      \
    }
VSM_NUMEROS_PAR(NumeroAuthentifiant)
VSM_NUMEROS_PAR(NumeroAuthentifiantCAS)
VSM_NUMEROS_PAR(NumeroAuthentifiantENT)
VSM_NUMEROS_PAR(NumeroAutorisation)
VSM_NUMEROS_PAR(NumeroCivilite)
VSM_NUMEROS_PAR(NumeroCoordonnees)
#undef VSM_NUMEROS_PAR

void TXiPersonnel::GetNumerosParNumeroFonction(uint32_t ANumeroFonction, TCardinalDynArray& ANumeros) {
    NumerosParIndex(FIndexFonction, &TypePersonnel::NumeroFonction, ANumeroFonction, ANumeros);
}

// --- Functions and recipients

bool TXiPersonnel::PeutRecevoirInfosParent(uint32_t ANumero) const {
    const TypePersonnel* p = Contenu(ANumero);
    return p && FXiFonctionPersonnel->PeutRecevoirInfosParent(p->NumeroFonction);
}

bool TXiPersonnel::EstDestinataireInfosParent(uint32_t ANumero) const {
    const TypePersonnel* p = Contenu(ANumero);
    return p && p->DestinataireInfosParent && FXiFonctionPersonnel->PeutRecevoirInfosParent(p->NumeroFonction);
}

// --- RudaVur account

TypeEtatRudaVur TXiPersonnel::GetEtatRudaVur(uint32_t ANumero) const {
    const TypePersonnel* p = Contenu(ANumero);
    return FXiRudaVur->EtatDeNumero(p ? p->NumeroRudaVur : 0);
}

void TXiPersonnel::GetEmailRudaVur(uint32_t ANumero, QString& AEmail) const {
    const TypePersonnel* p = Contenu(ANumero);
    AEmail = FXiRudaVur->EmailDeNumero(p ? p->NumeroRudaVur : 0);
}

void TXiPersonnel::GetMotDePasseRudaVur(uint32_t ANumero, TypeMotDePasseChiffre& AMotDePasse) const {
    const TypePersonnel* p = Contenu(ANumero);
    AMotDePasse = FXiRudaVur->MotDePasseDeNumero(p ? p->NumeroRudaVur : 0);
}

// --- Contact details

void TXiPersonnel::LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const {
    const TypePersonnel& p = Membre(ANumero);
    if (!FXiCoordonnees->LireArticleSiExiste(p.NumeroCoordonnees, ACoordonnees))
        FXiCoordonnees->InitialiserArticle(ACoordonnees);
}

#define VSM_COORDONNEE(Type, Methode, Champ)                                                                           \
    Type TXiPersonnel::Methode(uint32_t ANumero) const {                                                               \
        TypeCoordonnees c;                                                                                             \
        LireCoordonnees(ANumero, c);                                                                                   \
        return c.Champ;                                                                                                \
    }
VSM_COORDONNEE(uint32_t, GetNumeroVille, NumeroVille)
VSM_COORDONNEE(bool, GetSMSAutorise, SMSAutorise)
VSM_COORDONNEE(bool, GetEmailAutorise, EmailAutorise)
VSM_COORDONNEE(bool, GetCourrierPapierAutorise, CourrierPapierAutorise)
VSM_COORDONNEE(QString, GetTelephoneFixe, TelephoneFixe)
VSM_COORDONNEE(TypeTelephonePortable, GetTelephonePortable, TelephonePortable)
VSM_COORDONNEE(QString, GetNumeroPortable, TelephonePortable.Numero)
VSM_COORDONNEE(QString, GetIndicatifPortable, TelephonePortable.Indicatif)
VSM_COORDONNEE(QString, GetEmail, Email)
#undef VSM_COORDONNEE

bool TXiPersonnel::APortable(uint32_t ANumero) const { return !Trim(GetNumeroPortable(ANumero)).isEmpty(); }

bool TXiPersonnel::AEmail(uint32_t ANumero) const { return !Trim(GetEmail(ANumero)).isEmpty(); }

bool TXiPersonnel::EstDestinataireEmailInfosGenerales(uint32_t ANumero) const {
    return GetEmailAutorise(ANumero) && GetDestinataireInfosGenerales(ANumero);
}

bool TXiPersonnel::EstDestinataireEmailInfosParent(uint32_t ANumero) const {
    return GetEmailAutorise(ANumero) && EstDestinataireInfosParent(ANumero);
}

// --- Login and rights profile

void TXiPersonnel::LireAuthentifiant(uint32_t ANumero, TypeAuthentifiant& AAuthentifiant) const {
    const TypePersonnel& p = Membre(ANumero);
    if (!FXiAuthentifiant->LireArticleSiExiste(p.NumeroAuthentifiant, AAuthentifiant))
        FXiAuthentifiant->InitialiserArticle(AAuthentifiant);
}

void TXiPersonnel::LireAutorisation(uint32_t ANumero, TypeAutorisationPersonnel& AAutorisation) const {
    const TypePersonnel* p = Contenu(ANumero);
    FXiAutorisationPersonnel->LireArticleSiExiste(p ? p->NumeroAutorisation : 0, AAutorisation);
}

TypeAutorisationAbsencePersonnel TXiPersonnel::AutorisationAbsence(uint32_t ANumero) const {
    TypeAutorisationPersonnel a;
    LireAutorisation(ANumero, a);
    return a.Autorisations[MCP_Korvane].AutAbsence;
}

bool TXiPersonnel::AutoriseConsulterDispense(uint32_t ANumero) const {
    return AutorisationAbsence(ANumero).ConsulterDispense;
}

bool TXiPersonnel::AutoriseModifierMotifsAbsence(uint32_t ANumero) const {
    return AutorisationAbsence(ANumero).ModifierMotifs_Absence;
}

bool TXiPersonnel::AutoriseSaisieDispense(uint32_t ANumero) const {
    return AutorisationAbsence(ANumero).AutoriserSaisie_Dispense;
}

bool TXiPersonnel::AutoriseSaisieSuivi(uint32_t ANumero) const {
    return AutorisationAbsence(ANumero).AutoriserSaisie_Suivi;
}

// --- Extraction

void TXiPersonnel::GetNumerosExtraits(TCardinalDynArray& ANumeros) {
    TypePersonnel cle;
    cle.EstExtrait = true;
    ANumeros = FIndexExtraction->ChercherNumeros(cle, 1);
}

uint32_t TXiPersonnel::NombreExtraits() {
    TypePersonnel cle;
    cle.EstExtrait = true;
    return FIndexExtraction->CompterEgaux(cle, 1);
}

void TXiPersonnel::SetEstExtrait(uint32_t ANumero, bool AValeur) {
    TypePersonnel p;
    if (!LireArticleSiExiste(ANumero, p))
        return;
    p.EstExtrait = AValeur;
    Modifier(ANumero, p);
}

void TXiPersonnel::ExtraireTous() {
    TypePersonnel cle;
    cle.EstExtrait = false;
    TypePersonnel p;
    for (uint32_t n : FIndexExtraction->ChercherNumeros(cle, 1)) {
        LireArticle(n, p);
        p.EstExtrait = true;
        Modifier(n, p);
    }
}

void TXiPersonnel::Extraire(std::span<const uint32_t> ANumeros, bool AExtraire) {
    const auto dansListe = [&](uint32_t n) { return std::find(ANumeros.begin(), ANumeros.end(), n) != ANumeros.end(); };
    TypePersonnel p;
    for (uint32_t n : Numeros()) {
        LireArticle(n, p);
        const bool liste = dansListe(n);
        const bool inverser = AExtraire ? p.EstExtrait != liste : liste && p.EstExtrait;
        if (!inverser)
            continue;
        p.EstExtrait = !p.EstExtrait;
        Modifier(n, p);
    }
}

uint32_t TXiPersonnel::ChercherExtraitProche(const QString& ANom) {
    TypePersonnel cle;
    cle.EstExtrait = true;
    cle.Nom = ANom;
    // Extracted members come first in the index: the first entry not below the
    // typed name is the next extracted one, or the first of the others, right
    // after the extracted member whose name sorts last.
    bool trouve;
    const uint32_t rang = FIndexExtraction->Rechercher(cle, 2, trouve);
    const uint32_t nombre = FIndexExtraction->Nombre();
    if (rang > nombre)
        return FIndexExtraction->NumeroParRang(nombre);
    const uint32_t n = FIndexExtraction->NumeroParRang(rang);
    if (Contenu(n)->EstExtrait)
        return n;
    return rang > 1 ? FIndexExtraction->NumeroParRang(rang - 1) : 0;
}

// --- Sanctions and lists

void TXiPersonnel::GetNumerosAutorisesSanction(TCardinalDynArray& ANumeros) {
    TypePersonnel cle;
    cle.AutoriseSanction = true;
    ANumeros = FIndexSanction->ChercherNumeros(cle, 1);
}

uint32_t TXiPersonnel::NombreAutorisesSanction() {
    TypePersonnel cle;
    cle.AutoriseSanction = true;
    return FIndexSanction->CompterEgaux(cle, 1);
}

void TXiPersonnel::GetNumerosTriesParNom(TCardinalDynArray& ANumeros) { ANumeros = FIndexNomPrenom->Numeros(); }

uint32_t TXiPersonnel::GetRangDansFonction(uint32_t APosition) {
    const uint32_t n = FIndexFonction->NumeroParRang(APosition);
    if (n == 0)
        return 0;
    TypePersonnel cle;
    cle.NumeroFonction = Contenu(n)->NumeroFonction;
    bool trouve;
    const uint32_t premier = FIndexFonction->Rechercher(cle, 1, trouve);
    return APosition - premier + 1;
}

uint32_t TXiPersonnel::GetNumeroParFonctionEtRang(int32_t ARang, uint32_t ANumeroFonction) {
    TCardinalDynArray numeros;
    GetNumerosParNumeroFonction(ANumeroFonction, numeros);
    if (ARang < 1 || size_t(ARang) > numeros.size())
        return 0;
    return numeros[size_t(ARang) - 1];
}

void TXiPersonnel::GetNumerosParGenreFonction(TypeGenreFonctionPersonnel AGenre, TCardinalDynArray& ANumeros) {
    TCardinalDynArray fonctions;
    FXiFonctionPersonnel->GetNumerosParGenre(AGenre, fonctions);
    std::vector<uint32_t> numeros;
    for (uint32_t n : FIndexNomPrenom->Numeros())
        if (std::find(fonctions.begin(), fonctions.end(), Contenu(n)->NumeroFonction) != fonctions.end())
            numeros.push_back(n);
    ANumeros = VersCardinalDynArray(numeros);
}

void TXiPersonnel::GetNumerosParVille(uint32_t ANumeroVille, TCardinalDynArray& ANumeros) const {
    std::vector<uint32_t> numeros;
    for (uint32_t n : Numeros())
        if (GetNumeroVille(n) == ANumeroVille)
            numeros.push_back(n);
    ANumeros = VersCardinalDynArray(numeros);
}

uint32_t TXiPersonnel::NombreParVille(uint32_t ANumeroVille) const {
    TCardinalDynArray numeros;
    GetNumerosParVille(ANumeroVille, numeros);
    return uint32_t(numeros.size());
}

bool TXiPersonnel::AuMoinsUnDestinataireEmail(std::span<const uint32_t> ANumeros) const {
    TypeCoordonnees c;
    for (uint32_t n : ANumeros) {
        const TypePersonnel* p = Contenu(n);
        if (p && FXiCoordonnees->LireArticleSiExiste(p->NumeroCoordonnees, c) && c.EmailAutorise && !c.Email.isEmpty())
            return true;
    }
    return false;
}

// --- New records

void TXiPersonnel::InitialiserArticleVide(TypePersonnel& AArticle) {
    TXiPersonnel_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroAutorisation = FXiAutorisationPersonnel->NumeroProfilParDefaut();
    AArticle.DestinataireInfosGenerales = true;
}

TypeModeIndexation TXiPersonnel::DeclIndexOrigineCreation(const TypePersonnel& AArticle) {
    return EstOrigineExemple(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

} // namespace vsm
