#include "model/tables/TableAmb_Responsable.h"

#include "core/objects/Chaine.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableCP_RudaVur.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Encodages.h"

#include <vector>

namespace vsm {

namespace {

// The form of a text that places a cursor near its entries in a name index.
QString FormeAscii(const QString& ATexte) { return Chaine::ConvertirParEncodage(ATexte, TEncoding::ASCII()); }

TCardinalDynArray Tableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

bool TXiResponsable::TexteDifferent(const QString& ATexte1, const QString& ATexte2) {
    return Chaine::ComparerSansCasseNiAccents(Trim(ATexte1), Trim(ATexte2)) != 0;
}

void TXiResponsable::InitialiserArticleVide(TypeResponsable& AArticle) {
    TXiResponsable_Base::InitialiserArticleVide(AArticle);
    AArticle.EstExtrait = true;
    AArticle.DestinataireInfosGenerales = true;
    AArticle.IdPrv = IdPrvResponsableAucun;
}

uint32_t TXiResponsable::GetNumeroParIdPrv(uint32_t AIdPrv) {
    if (AIdPrv == IdPrvResponsableAucun)
        return 0;
    TypeResponsable cle;
    cle.IdPrv = AIdPrv;
    return FIndexIdPrv->ChercherPremier(cle);
}

TCardinalDynArray TXiResponsable::NumerosParChamp(TIndexComparaison<TypeResponsable>* AIndex,
                                                  uint32_t TypeResponsable::*AChamp, uint32_t ANumero) {
    TypeResponsable cle;
    cle.*AChamp = ANumero;
    return AIndex->ChercherNumeros(cle);
}

TCardinalDynArray TXiResponsable::GetNumerosParAuthentifiant(uint32_t ANumero) {
    return NumerosParChamp(FIndexNumeroAuthentifiant, &TypeResponsable::NumeroAuthentifiant, ANumero);
}

TCardinalDynArray TXiResponsable::GetNumerosParAuthentifiantCAS(uint32_t ANumero) {
    return NumerosParChamp(FIndexNumeroAuthentifiantCAS, &TypeResponsable::NumeroAuthentifiantCAS, ANumero);
}

TCardinalDynArray TXiResponsable::GetNumerosParAuthentifiantENT(uint32_t ANumero) {
    return NumerosParChamp(FIndexNumeroAuthentifiantENT, &TypeResponsable::NumeroAuthentifiantENT, ANumero);
}

TCardinalDynArray TXiResponsable::GetNumerosParCivilite(uint32_t ANumero) {
    return NumerosParChamp(FIndexNumeroCivilite, &TypeResponsable::NumeroCivilite, ANumero);
}

TCardinalDynArray TXiResponsable::GetNumerosParCoordonnees(uint32_t ANumero) {
    return NumerosParChamp(FIndexNumeroCoordonnees, &TypeResponsable::NumeroCoordonnees, ANumero);
}

TCardinalDynArray TXiResponsable::GetNumerosParProfession(uint32_t ANumero) {
    return NumerosParChamp(FIndexNumeroProfession, &TypeResponsable::NumeroProfession, ANumero);
}

TCardinalDynArray TXiResponsable::GetNumerosParSituation(uint32_t ANumero) {
    return NumerosParChamp(FIndexNumeroSituation, &TypeResponsable::NumeroSituation, ANumero);
}

void TXiResponsable::ListerParNom(TypeListeCardinal& AListe) {
    AListe.Clear();
    for (uint32_t n : FIndexNom->Numeros())
        AListe.Append(n);
}

TCardinalDynArray TXiResponsable::ListerSelonEmail(bool AAvecEmail) {
    std::vector<uint32_t> numeros;
    for (uint32_t n : FIndexNom->Numeros())
        if (AUnEmail(n) == AAvecEmail)
            numeros.push_back(n);
    return Tableau(numeros);
}

TCardinalDynArray TXiResponsable::ListerAvecEmail() { return ListerSelonEmail(true); }

TCardinalDynArray TXiResponsable::ListerSansEmail() { return ListerSelonEmail(false); }

TCardinalDynArray TXiResponsable::ListerParVille(uint32_t ANumeroVille) const {
    std::vector<uint32_t> numeros;
    for (uint32_t n : Numeros())
        if (GetNumeroVille(n) == ANumeroVille)
            numeros.push_back(n);
    return Tableau(numeros);
}

uint32_t TXiResponsable::NombreDelegues() const {
    uint32_t nombre = 0;
    for (uint32_t n : Numeros())
        if (Contenu(n)->EstDelegue)
            ++nombre;
    return nombre;
}

TCardinalDynArray TXiResponsable::GetNumerosParNomPrenoms(const QString& ANom, const QString& APrenoms,
                                                          bool AApprochee) {
    TypeResponsable cle;
    if (!AApprochee) {
        cle.Nom = ANom;
        cle.Prenoms = APrenoms;
        return FIndexNom->ChercherNumeros(cle, 2);
    }
    InitialiserArticle(cle);
    cle.Nom = FormeAscii(ANom);
    cle.Prenoms = FormeAscii(APrenoms);
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexNom, &cle, 2);
    std::vector<uint32_t> numeros;
    TypeResponsable r;
    while (curseur.SuivantEtLire(&r) && Chaine::ComparerSansCasseNiAccents(r.Nom, ANom) == 0 &&
           Chaine::ComparerSansCasseNiAccents(r.Prenoms, APrenoms) == 0)
        numeros.push_back(curseur.FNumero);
    return Tableau(numeros);
}

uint32_t TXiResponsable::ChercherParIdentite(const QString& ANom, const QString& APrenoms, const QString& AAdresse1,
                                             uint32_t ANumeroCivilite, bool AApprochee) {
    TypeResponsable cle;
    cle.NumeroCivilite = ANumeroCivilite;
    if (!AApprochee) {
        cle.Nom = ANom;
        cle.Prenoms = APrenoms;
        for (uint32_t n : FIndexNom->ChercherNumeros(cle, 3))
            if (ExisteArticle(n) && AnsiCompareText(GetAdresse1(n), AAdresse1) == 0)
                return n;
        return 0;
    }
    cle.Nom = FormeAscii(ANom);
    cle.Prenoms = FormeAscii(APrenoms);
    const QString adresse = FormeAscii(AAdresse1);
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexNom, &cle, 3);
    TypeResponsable r;
    while (curseur.SuivantEtLire(&r) && !TexteDifferent(r.Nom, ANom) && !TexteDifferent(r.Prenoms, APrenoms) &&
           r.NumeroCivilite == ANumeroCivilite)
        if (!TexteDifferent(GetAdresse1(curseur.FNumero), adresse))
            return curseur.FNumero;
    return 0;
}

bool TXiResponsable::GetDestinataireInfosGenerales(uint32_t ANumero) const {
    TypeResponsable r;
    LireArticle(ANumero, r);
    return r.DestinataireInfosGenerales;
}

void TXiResponsable::ModifierExtraction(std::span<const uint32_t> ANumeros, bool AValeur) {
    for (uint32_t n : ANumeros) {
        TypeResponsable r;
        if (!LireArticleSiExiste(n, r))
            continue;
        r.EstExtrait = AValeur;
        ModifierArticle(n, &r);
    }
}

void TXiResponsable::ModifierExtractionDeTous(bool AValeur) {
    const TCardinalDynArray tous = Numeros();
    ModifierExtraction(tous, AValeur);
}

void TXiResponsable::LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const {
    const TypeResponsable* r = Contenu(ANumero);
    if (r && FXiCoordonnees->LireArticleSiExiste(r->NumeroCoordonnees, ACoordonnees))
        return;
    FXiCoordonnees->InitialiserArticle(ACoordonnees);
}

bool TXiResponsable::AUnTelephonePortable(uint32_t ANumero) const {
    return !Trim(GetNumeroTelephonePortable(ANumero)).isEmpty();
}

bool TXiResponsable::AUnEmail(uint32_t ANumero) const { return !Trim(GetEmail(ANumero)).isEmpty(); }

uint32_t TXiResponsable::GetNumeroVille(uint32_t ANumero) const {
    const TypeResponsable* r = Contenu(ANumero);
    return r ? FXiCoordonnees->GetNumeroVille(r->NumeroCoordonnees) : 0;
}

QString TXiResponsable::GetLibelleVille(uint32_t ANumero) const {
    const TypeResponsable* r = Contenu(ANumero);
    return r ? FXiCoordonnees->GetLibelleVille(r->NumeroCoordonnees) : QString();
}

QString TXiResponsable::GetLibellePays(uint32_t ANumero) const {
    const TypeResponsable* r = Contenu(ANumero);
    return r ? FXiCoordonnees->GetNomPays(r->NumeroCoordonnees) : QString();
}

bool TXiResponsable::AdresseDifferente(uint32_t ANumero1, uint32_t ANumero2) const {
    const TypeCoordonnees c1 = Coordonnees(ANumero1);
    const TypeCoordonnees c2 = Coordonnees(ANumero2);
    auto differe = [](const QString& A, const QString& B) { return !B.isEmpty() && TexteDifferent(A, B); };
    return differe(c1.Adresse1, c2.Adresse1) || differe(c1.Adresse2, c2.Adresse2) ||
           differe(c1.CodePostal, c2.CodePostal) || (c2.NumeroVille != 0 && c2.NumeroVille != c1.NumeroVille);
}

QString TXiResponsable::GetEmailRudaVur(uint32_t ANumero) const {
    const TypeResponsable* r = Contenu(ANumero);
    return r ? FXiRudaVur->EmailDeNumero(r->NumeroRudaVur) : QString();
}

TypeEtatRudaVur TXiResponsable::GetEtatRudaVur(uint32_t ANumero) const {
    const TypeResponsable* r = Contenu(ANumero);
    return r ? FXiRudaVur->EtatDeNumero(r->NumeroRudaVur) : ELE_DemandeCreation;
}

void TXiResponsable::GetMotDePasseRudaVur(uint32_t ANumero, TypeMotDePasseChiffre& AMotDePasse) const {
    AMotDePasse = TypeMotDePasseChiffre();
    const TypeResponsable* r = Contenu(ANumero);
    if (!r)
        return;
    if (const TypeRudaVur* compte = FXiRudaVur->Contenu(r->NumeroRudaVur))
        AMotDePasse = compte->MotDePasse;
    else
        AMotDePasse.SetEnClair(QString());
}

} // namespace vsm
