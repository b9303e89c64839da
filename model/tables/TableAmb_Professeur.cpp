#include "model/tables/TableAmb_Professeur.h"

#include "core/containers/TypesUtiles.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Statut.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Encodages.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

QString EnAscii(const QString& ATexte) { return TEncoding::ASCII()->GetString(TEncoding::ASCII()->GetBytes(ATexte)); }

} // namespace

// --- Built-in teachers

uint32_t TXiProfesseur::NombreArticlesInitiaux() const {
    return (NumeroProfesseurParDefaut() != 0 ? 1u : 0u) + (NumeroProfesseurNonDesigne() != 0 ? 1u : 0u);
}

void TXiProfesseur::GetNumerosReels(TypeEnsembleCardinal& ANumeros) {
    ANumeros.Clear();
    for (uint32_t n : FIndexNomPrenom->Numeros())
        if (EstProfesseurReel(n))
            ANumeros.Add(n);
}

void TXiProfesseur::GetNumerosReelsTriesParNom(TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> numeros;
    for (uint32_t n : FIndexNomPrenom->Numeros())
        if (EstProfesseurReel(n))
            numeros.push_back(n);
    ANumeros = VersCardinalDynArray(numeros);
}

// --- Lookups by name

uint32_t TXiProfesseur::GetNumeroParNomEtPrenom(const QString& ANom, const QString& APrenom) {
    TypeProfesseur cle;
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return FIndexNomPrenom->ChercherPremier(cle);
}

uint32_t TXiProfesseur::ChercherParNomPrenom(const QString& ANom, const QString& APrenom, bool ASansAccents) {
    const QString nom = Trim(ANom);
    const QString prenom = Trim(APrenom);
    if (!ASansAccents)
        return GetNumeroParNomEtPrenom(nom, prenom);
    // The entry the plain-letter key leads to is the only one compared.
    TypeProfesseur cle;
    cle.Nom = EnAscii(nom);
    cle.Prenom = EnAscii(prenom);
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexNomPrenom, &cle, 0);
    TypeProfesseur lu;
    if (!curseur.SuivantEtLire(&lu))
        return 0;
    return ComparerSansCasseNiAccentsLocale(lu.Nom, nom) == 0 &&
                   ComparerSansCasseNiAccentsLocale(lu.Prenom, prenom) == 0
               ? curseur.FNumero
               : 0;
}

uint32_t TXiProfesseur::ChercherParNomPrenomOuIdent(const QString& ANom, const QString& APrenom, uint32_t AIdent) {
    const uint32_t n = ChercherParNomPrenom(ANom, APrenom, true);
    return n != 0 ? n : NumeroDIdent(AIdent);
}

// --- By referenced article

void TXiProfesseur::NumerosParIndex(TIndexComparaison<TypeProfesseur>* AIndex, uint32_t TypeProfesseur::*AChamp,
                                    uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeProfesseur cle;
    cle.*AChamp = ANumero;
    ANumeros = AIndex->ChercherNumeros(cle);
}

#define VSM_NUMEROS_PAR(Champ)                                                                                         \
    void TXiProfesseur::GetNumerosPar##Champ(uint32_t ANumero, TCardinalDynArray& ANumeros) {                          \
        NumerosParIndex(FIndex##Champ, &TypeProfesseur::Champ, ANumero, ANumeros);                                     \
    }
VSM_NUMEROS_PAR(NumeroAuthentifiant)
VSM_NUMEROS_PAR(NumeroAuthentifiantCAS)
VSM_NUMEROS_PAR(NumeroAuthentifiantENT)
VSM_NUMEROS_PAR(NumeroAuthentifiantIManuel)
VSM_NUMEROS_PAR(NumeroAuthentifiantVesmarin)
VSM_NUMEROS_PAR(NumeroAutorisation)
VSM_NUMEROS_PAR(NumeroCivilite)
VSM_NUMEROS_PAR(NumeroCoordonnees)
VSM_NUMEROS_PAR(NumeroDiscipline)
VSM_NUMEROS_PAR(NumeroDisciplineRecrut)
VSM_NUMEROS_PAR(NumeroFonctionProf)
VSM_NUMEROS_PAR(NumeroGrade)
VSM_NUMEROS_PAR(NumeroInspecteur)
VSM_NUMEROS_PAR(NumeroMatierePref)
VSM_NUMEROS_PAR(NumeroModaliteAffectation)
VSM_NUMEROS_PAR(NumeroModaliteService)
VSM_NUMEROS_PAR(NumeroNatureSupport)
VSM_NUMEROS_PAR(NumeroSallePreferentielle)
VSM_NUMEROS_PAR(NumeroStatut)
VSM_NUMEROS_PAR(NumeroVilleNaissance)
#undef VSM_NUMEROS_PAR

// --- Extraction

void TXiProfesseur::GetNumerosExtraits(TypeEnsembleCardinal& ANumeros) {
    TypeProfesseur cle;
    cle.EstExtrait = true;
    ANumeros.Clear();
    for (uint32_t n : FIndexExtraction->ChercherNumeros(cle, 1))
        if (EstProfesseurReel(n))
            ANumeros.Add(n);
}

uint32_t TXiProfesseur::NombreExtraits() {
    TypeEnsembleCardinal numeros;
    GetNumerosExtraits(numeros);
    return uint32_t(numeros.Count());
}

bool TXiProfesseur::SetEstExtrait(uint32_t ANumero, bool AValeur) {
    TypeProfesseur professeur;
    if (!EstProfesseurReel(ANumero) || !LireArticleSiExiste(ANumero, professeur) || professeur.EstExtrait == AValeur)
        return false;
    professeur.EstExtrait = AValeur;
    return ModifierArticle(ANumero, &professeur);
}

bool TXiProfesseur::ExtraireTous(bool AValeur) {
    TypeProfesseur cle;
    cle.EstExtrait = !AValeur;
    const TCardinalDynArray numeros = FIndexExtraction->ChercherNumeros(cle, 1);
    bool ecrit = false;
    TypeProfesseur professeur;
    for (uint32_t n : numeros) {
        if (!EstProfesseurReel(n) || !LireArticleSiExiste(n, professeur))
            continue;
        professeur.EstExtrait = AValeur;
        if (ModifierArticle(n, &professeur))
            ecrit = true;
    }
    return ecrit;
}

bool TXiProfesseur::Extraire(std::span<const uint32_t> ANumeros, bool AExtraire) {
    bool ecrit = AExtraire && ExtraireTous(false);
    for (uint32_t n : ANumeros)
        if (SetEstExtrait(n, AExtraire))
            ecrit = true;
    return ecrit;
}

uint32_t TXiProfesseur::ChercherExtraitProche(const QString& ANom) {
    TypeProfesseur cle;
    cle.EstExtrait = true;
    cle.Nom = Trim(ANom);
    // Extracted teachers come first in the index: the walk from the typed name
    // meets the next extracted one, or leaves the extracted part.
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexExtraction, &cle, 2);
    while (curseur.Suivant()) {
        const TypeProfesseur* p = Contenu(curseur.FNumero);
        if (!p->EstExtrait)
            break;
        if (EstProfesseurReel(curseur.FNumero))
            return curseur.FNumero;
    }
    // Every extracted name sorts before the typed one: the last of them.
    TypeProfesseur extraits;
    extraits.EstExtrait = true;
    for (uint32_t rang = FIndexExtraction->CompterEgaux(extraits, 1); rang >= 1; --rang) {
        const uint32_t n = FIndexExtraction->NumeroParRang(rang);
        if (EstProfesseurReel(n))
            return n;
    }
    return 0;
}

// --- Single fields

bool TXiProfesseur::EstMultiple(uint32_t ANumero) const {
    const TypeProfesseur* p = Contenu(ANumero);
    return p && p->NombreDOccurences > 1;
}

uint32_t TXiProfesseur::GetNumeroAutorisation(uint32_t ANumero) const {
    if (const TypeProfesseur* p = Contenu(ANumero))
        return p->NumeroAutorisation;
    return FXiAutorisationProfesseur->Profil1();
}

// --- Contact details

void TXiProfesseur::LireCoordonneesDeArticle(const TypeProfesseur& AProfesseur, TypeCoordonnees& ACoordonnees) const {
    if (!FXiCoordonnees->LireArticleSiExiste(AProfesseur.NumeroCoordonnees, ACoordonnees))
        FXiCoordonnees->InitialiserArticle(ACoordonnees);
}

void TXiProfesseur::LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const {
    if (const TypeProfesseur* p = Contenu(ANumero))
        LireCoordonneesDeArticle(*p, ACoordonnees);
    else
        FXiCoordonnees->InitialiserArticle(ACoordonnees);
}

uint32_t TXiProfesseur::GetNumeroVille(uint32_t ANumero) const {
    const TypeProfesseur* p = Contenu(ANumero);
    return p ? FXiCoordonnees->GetNumeroVille(p->NumeroCoordonnees) : 0;
}

uint32_t TXiProfesseur::GetNumeroPays(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.NumeroPays;
}

bool TXiProfesseur::GetSMSAutorise(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.SMSAutorise;
}

bool TXiProfesseur::GetEmailAutorise(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.EmailAutorise;
}

bool TXiProfesseur::GetCourrierPapierAutorise(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.CourrierPapierAutorise;
}

QString TXiProfesseur::GetEmail(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.Email;
}

TypeTelephonePortable TXiProfesseur::GetTelephonePortable(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.TelephonePortable;
}

bool TXiProfesseur::APortable(uint32_t ANumero) const { return !Trim(GetTelephonePortable(ANumero).Numero).isEmpty(); }

bool TXiProfesseur::AEmail(uint32_t ANumero) const { return !Trim(GetEmail(ANumero)).isEmpty(); }

bool TXiProfesseur::EstDestinataireEmailInfosGenerales(uint32_t ANumero) const {
    return GetEmailAutorise(ANumero) && GetDestinataireInfosGenerales(ANumero);
}

bool TXiProfesseur::EstDestinataireEmailInfosParent(uint32_t ANumero) const {
    return GetEmailAutorise(ANumero) && GetDestinataireInfosParent(ANumero);
}

// --- Rights profile and RudaVur account

void TXiProfesseur::LireAutorisation(uint32_t ANumero, TypeAutorisationProfesseur& AAutorisation) const {
    const TypeProfesseur* p = Contenu(ANumero);
    FXiAutorisationProfesseur->LireArticleSiExiste(p ? p->NumeroAutorisation : 0, AAutorisation);
}

TypeEtatRudaVur TXiProfesseur::GetEtatRudaVur(uint32_t ANumero) const {
    const TypeProfesseur* p = Contenu(ANumero);
    return FXiRudaVur->EtatDeNumero(p ? p->NumeroRudaVur : 0);
}

void TXiProfesseur::GetEmailRudaVur(uint32_t ANumero, QString& AEmail) const {
    const TypeProfesseur* p = Contenu(ANumero);
    AEmail = FXiRudaVur->EmailDeNumero(p ? p->NumeroRudaVur : 0);
}

void TXiProfesseur::GetMotDePasseRudaVur(uint32_t ANumero, TypeMotDePasseChiffre& AMotDePasse) const {
    const TypeProfesseur* p = Contenu(ANumero);
    AMotDePasse = FXiRudaVur->MotDePasseDeNumero(p ? p->NumeroRudaVur : 0);
}

// --- Lists

void TXiProfesseur::GetNumerosParVille(uint32_t ANumeroVille, TypeEnsembleCardinal& ANumeros) const {
    ANumeros.Clear();
    for (uint32_t n : Numeros())
        if (GetNumeroVille(n) == ANumeroVille)
            ANumeros.Add(n);
}

uint32_t TXiProfesseur::NombreParVille(uint32_t ANumeroVille) const {
    TypeEnsembleCardinal numeros;
    GetNumerosParVille(ANumeroVille, numeros);
    return uint32_t(numeros.Count());
}

void TXiProfesseur::GetNumerosParPays(uint32_t ANumeroPays, TypeEnsembleCardinal& ANumeros) const {
    ANumeros.Clear();
    for (uint32_t n : Numeros())
        if (GetNumeroPays(n) == ANumeroPays)
            ANumeros.Add(n);
}

void TXiProfesseur::GetNumerosSansPhoto(TypeEnsembleCardinal& ANumeros) const {
    ANumeros.Clear();
    for (uint32_t n : Numeros())
        if (Contenu(n)->NumeroFichierExternePhoto == 0)
            ANumeros.Add(n);
}

uint32_t TXiProfesseur::GetNumeroGenerationMax(std::span<const uint32_t> ANumeros) const {
    uint32_t max = 0;
    for (uint32_t n : ANumeros)
        if (const TypeProfesseur* p = Contenu(n))
            max = std::max(max, p->NumeroGeneration);
    return max;
}

void TXiProfesseur::FiltrerAvecEmail(std::span<const uint32_t> ANumeros, TCardinalDynArray& ANumeros2) const {
    std::vector<uint32_t> numeros;
    for (uint32_t n : ANumeros)
        if (std::find(numeros.begin(), numeros.end(), n) == numeros.end() && AEmail(n))
            numeros.push_back(n);
    ANumeros2 = VersCardinalDynArray(numeros);
}

uint32_t TXiProfesseur::NombreAvecEmail(std::span<const uint32_t> ANumeros) const {
    TCardinalDynArray numeros;
    FiltrerAvecEmail(ANumeros, numeros);
    return uint32_t(numeros.size());
}

void TXiProfesseur::FiltrerEmailAutorise(std::span<const uint32_t> ANumeros, TCardinalDynArray& ANumeros2) const {
    std::vector<uint32_t> numeros;
    for (uint32_t n : ANumeros)
        if (AEmail(n) && GetEmailAutorise(n))
            numeros.push_back(n);
    ANumeros2 = VersCardinalDynArray(numeros);
}

uint32_t TXiProfesseur::NombreEmailAutorise(std::span<const uint32_t> ANumeros) const {
    TCardinalDynArray numeros;
    FiltrerEmailAutorise(ANumeros, numeros);
    return uint32_t(numeros.size());
}

// --- New records

void TXiProfesseur::InitialiserArticleVide(TypeProfesseur& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.NombreDOccurences = 1;
    AArticle.QuotiteService = FParametresRessources ? FParametresRessources->GetQuotiteProfesseurParDefaut()
                                                    : ParametresSelonPays().QuotiteProfesseurParDefautDef;
    AArticle.MaxHeuresServices = TypeDuree(1.0 / 24);
    AArticle.NumeroStatut = FXiStatut->GetNumeroStatutDefinitif();
    AArticle.NumeroMatierePref = FXiMatiere->GetNumeroMatiereParDefaut();
    AArticle.NumeroAutorisation = FXiAutorisationProfesseur->Profil1();
    AArticle.Support = Principal;
    AArticle.DestinataireInfosGenerales = true;
}

} // namespace vsm
