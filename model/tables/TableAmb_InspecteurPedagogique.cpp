#include "model/tables/TableAmb_InspecteurPedagogique.h"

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

bool MemeTexteTolerant(const QString& A, const QString& B) {
    return ComparerSansCasseNiAccentsLocale(Trim(A), Trim(B)) == 0;
}

} // namespace

const TypeInspecteurPedagogique& TXiInspecteurPedagogique::Inspecteur(uint32_t ANumero) const {
    const TypeInspecteurPedagogique* a = Contenu(ANumero);
    if (!a)
        throw EExceptionArticleInexistant(this, ANumero);
    return *a;
}

uint32_t TXiInspecteurPedagogique::GetNumeroParNomEtPrenom(const QString& ANom, const QString& APrenom) {
    TypeInspecteurPedagogique cle;
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return FIndexNomPrenom->ChercherPremier(cle);
}

uint32_t TXiInspecteurPedagogique::ChercherParNomPrenom(const QString& ANom, const QString& APrenom, bool ATolerant) {
    if (!ATolerant)
        return GetNumeroParNomEtPrenom(ANom, APrenom);
    TypeInspecteurPedagogique cle;
    cle.Nom = EnAscii(ANom);
    cle.Prenom = EnAscii(APrenom);
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexNomPrenom, &cle, 0);
    TypeInspecteurPedagogique lu;
    if (!curseur.SuivantEtLire(&lu))
        return 0;
    return MemeTexteTolerant(lu.Nom, ANom) && MemeTexteTolerant(lu.Prenom, APrenom) ? curseur.FNumero : 0;
}

void TXiInspecteurPedagogique::NumerosParIndex(TIndexComparaison<TypeInspecteurPedagogique>* AIndex,
                                               uint32_t TypeInspecteurPedagogique::*AChamp, uint32_t ANumero,
                                               TCardinalDynArray& ANumeros) {
    TypeInspecteurPedagogique cle;
    cle.*AChamp = ANumero;
    ANumeros = AIndex->ChercherNumeros(cle);
}

void TXiInspecteurPedagogique::GetNumerosParNumeroAuthentifiant(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    NumerosParIndex(FIndexNumeroAuthentifiant, &TypeInspecteurPedagogique::NumeroAuthentifiant, ANumero, ANumeros);
}

void TXiInspecteurPedagogique::GetNumerosParNumeroAuthentifiantCAS(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    NumerosParIndex(FIndexNumeroAuthentifiantCAS, &TypeInspecteurPedagogique::NumeroAuthentifiantCAS, ANumero,
                    ANumeros);
}

void TXiInspecteurPedagogique::GetNumerosParNumeroAuthentifiantENT(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    NumerosParIndex(FIndexNumeroAuthentifiantENT, &TypeInspecteurPedagogique::NumeroAuthentifiantENT, ANumero,
                    ANumeros);
}

void TXiInspecteurPedagogique::GetNumerosParNumeroCivilite(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    NumerosParIndex(FIndexNumeroCivilite, &TypeInspecteurPedagogique::NumeroCivilite, ANumero, ANumeros);
}

// --- Contact details

void TXiInspecteurPedagogique::LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const {
    const TypeInspecteurPedagogique& inspecteur = Inspecteur(ANumero);
    if (!FXiCoordonnees->LireArticleSiExiste(inspecteur.NumeroCoordonnees, ACoordonnees))
        FXiCoordonnees->InitialiserArticle(ACoordonnees);
}

uint32_t TXiInspecteurPedagogique::GetNumeroVille(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.NumeroVille;
}

bool TXiInspecteurPedagogique::GetSMSAutorise(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.SMSAutorise;
}

bool TXiInspecteurPedagogique::GetEmailAutorise(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.EmailAutorise;
}

bool TXiInspecteurPedagogique::GetCourrierPapierAutorise(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.CourrierPapierAutorise;
}

TypeTelephonePortable TXiInspecteurPedagogique::GetTelephonePortable(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.TelephonePortable;
}

QString TXiInspecteurPedagogique::GetNumeroPortable(uint32_t ANumero) const {
    return GetTelephonePortable(ANumero).Numero;
}

QString TXiInspecteurPedagogique::GetIndicatifPortable(uint32_t ANumero) const {
    return GetTelephonePortable(ANumero).Indicatif;
}

QString TXiInspecteurPedagogique::GetEmail(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.Email;
}

bool TXiInspecteurPedagogique::AEmail(uint32_t ANumero) const { return !Trim(GetEmail(ANumero)).isEmpty(); }

// --- Extraction

void TXiInspecteurPedagogique::GetNumerosExtraits(TCardinalDynArray& ANumeros) {
    TypeInspecteurPedagogique cle;
    cle.EstExtrait = true;
    ANumeros = FIndexExtraction->ChercherNumeros(cle, 1);
}

uint32_t TXiInspecteurPedagogique::NombreExtraits() {
    TypeInspecteurPedagogique cle;
    cle.EstExtrait = true;
    return FIndexExtraction->CompterEgaux(cle, 1);
}

void TXiInspecteurPedagogique::ExtraireTous() {
    TypeInspecteurPedagogique cle;
    cle.EstExtrait = false;
    const TCardinalDynArray numeros = FIndexExtraction->ChercherNumeros(cle, 1);
    TypeInspecteurPedagogique inspecteur;
    for (uint32_t n : numeros) {
        LireArticle(n, inspecteur);
        inspecteur.EstExtrait = true;
        ModifierArticle(n, &inspecteur);
    }
}

void TXiInspecteurPedagogique::Extraire(std::span<const uint32_t> ANumeros, bool AExtraire) {
    auto liste = [ANumeros](uint32_t N) { return std::find(ANumeros.begin(), ANumeros.end(), N) != ANumeros.end(); };
    TypeInspecteurPedagogique inspecteur;
    for (uint32_t n : Numeros()) {
        LireArticle(n, inspecteur);
        const bool dansListe = liste(n);
        const bool changer = AExtraire ? inspecteur.EstExtrait != dansListe : dansListe && inspecteur.EstExtrait;
        if (!changer)
            continue;
        inspecteur.EstExtrait = !inspecteur.EstExtrait;
        ModifierArticle(n, &inspecteur);
    }
}

// --- Towns and addresses

void TXiInspecteurPedagogique::GetNumerosParVille(uint32_t ANumeroVille, TCardinalDynArray& ANumeros) const {
    std::vector<uint32_t> numeros;
    for (uint32_t n : Numeros())
        if (GetNumeroVille(n) == ANumeroVille)
            numeros.push_back(n);
    ANumeros = VersCardinalDynArray(numeros);
}

uint32_t TXiInspecteurPedagogique::NombreParVille(uint32_t ANumeroVille) const {
    TCardinalDynArray numeros;
    GetNumerosParVille(ANumeroVille, numeros);
    return uint32_t(numeros.size());
}

bool TXiInspecteurPedagogique::AuMoinsUnEmail(std::span<const uint32_t> ANumeros) const {
    for (uint32_t n : ANumeros) {
        const TypeInspecteurPedagogique* a = Contenu(n);
        if (!a)
            continue;
        const TypeCoordonnees* c = FXiCoordonnees->Contenu(a->NumeroCoordonnees);
        if (c && !c->Email.isEmpty())
            return true;
    }
    return false;
}

void TXiInspecteurPedagogique::InitialiserArticleVide(TypeInspecteurPedagogique& AArticle) {
    TXiInspecteurPedagogique_Base::InitialiserArticleVide(AArticle);
    AArticle.EstExtrait = true;
}

} // namespace vsm
