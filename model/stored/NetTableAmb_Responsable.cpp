#include "model/stored/NetTableAmb_Responsable.h"

#include "core/crypto/Type_MotDePasseChiffre.h"
#include "core/journal/DebugLogger.h"
#include "core/meta/SousErreur.h"
#include "model/stored/ConvertisseurRespAccepteEMailProf.h"
#include "model/stored/NetXiAmbType.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/TableAmb_Responsable.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

#include <iterator>

namespace vsm {

namespace {

// Whether the login is empty; one that cannot be read counts as empty.
bool LoginVide(const TypeLoginChiffre& ALogin) {
    try {
        return ALogin.FValeurChiffree.isEmpty() || ALogin.GetEnClair().isEmpty();
    } catch (const Exception&) {
        return true;
    }
}

// The authenticator without login of that kind that guardians share when
// theirs cannot be made, made when missing; 0 when that fails too. Nobody
// logs in without a login, so sharing it opens no guardian's account to
// another; the guardian stays writable, its current layout requiring it.
uint32_t AuthentifiantSansLogin(TXiAuthentifiant& AAuthentifiants, TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant a;
    AAuthentifiants.InitialiserAuthentifiant(GConnex_Resp, AGenre, a);
    if (const uint32_t numero = AAuthentifiants.ChercherAuthentifiant(a.Login, AGenre, GConnex_Resp))
        return numero;
    try {
        return AAuthentifiants.Creer(a);
    } catch (const Exception&) {
        return 0;
    }
}

// A guardian's authenticator of that kind. When it cannot be made (its login
// already held, say), the error AMessage is added, unless the guardian had
// no login, and the guardian gets the shared authenticator without login.
// Nothing of the login or password is logged.
uint32_t CreerAuthentifiant(TNetXi& ANet, TypeGenreAuthentifiant AGenre, const TypeLoginChiffre& ALogin,
                            const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP, const QString& AMessage,
                            IPtr<IErreur>& AErreur) {
    auto* authentifiants = TableDe<TXiAuthentifiant>(ANet.BaseXi());
    uint32_t numero = 0;
    if (authentifiants) {
        try {
            TypeAuthentifiant a;
            authentifiants->InitialiserAuthentifiant(GConnex_Resp, AGenre, a);
            a.Login = ALogin;
            a.MotDePasse = AMotDePasse;
            a.MD5MotDePasse = {};
            a.MasquerMDP = AMasquerMDP;
            numero = authentifiants->Creer(a);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("%1 : identifiant de genre %2 non créé : %3")
                                    .arg(ANet.Nom())
                                    .arg(int(AGenre))
                                    .arg(e.Message()));
            numero = 0;
        }
    }
    if (numero != 0)
        return numero;
    if (!authentifiants || !LoginVide(ALogin))
        AjouterSousErreur(IPtr<IErreur>(Creer<TErreur>(AMessage)), AErreur,
                          QStringLiteral("Pb conversion base %1")
                              .arg(authentifiants ? authentifiants->ToString() : QStringLiteral("TXiAuthentifiant")));
    return authentifiants ? AuthentifiantSansLogin(*authentifiants, AGenre) : 0;
}

// Coordinates of their own when anything is known of the address or of a way
// to reach the guardian; 0 when nothing is, or when they cannot be made. A
// guardian that already has coordinates (a change replayed on it) has them
// updated rather than doubled.
uint32_t CreerCoordonnees(TNetXi& ANet, const TypeNetResponsableKorAvant12& ASource, uint32_t AExistantes,
                          IPtr<IErreur>& AErreur) {
    const QString adresse1 = ASource.Adresse1, adresse2 = ASource.Adresse2, adresse3 = ASource.Adresse3,
                  adresse4 = ASource.Adresse4, codePostal = ASource.CodePostal, ville = ASource.Ville,
                  email = ASource.Email, telephoneFixe = ASource.TelephoneFixe,
                  telephoneBureau = ASource.TelephoneBureau, indicatif = ASource.TelephonePortable.Indicatif,
                  portable = ASource.TelephonePortable.Numero;
    if (adresse1.isEmpty() && adresse2.isEmpty() && adresse3.isEmpty() && adresse4.isEmpty() && codePostal.isEmpty() &&
        ville.isEmpty() && ASource.IdentPays == 0 && email.isEmpty() && telephoneFixe.isEmpty() && portable.isEmpty() &&
        telephoneBureau.isEmpty())
        return AExistantes;
    auto* coordonnees = TableDe<TXiCoordonnees>(ANet.BaseXi());
    if (!coordonnees)
        return 0;
    const bool existantes = AExistantes != 0 && coordonnees->ExisteArticle(AExistantes);
    try {
        TypeCoordonnees c;
        if (existantes)
            coordonnees->LireArticle(AExistantes, c);
        else
            coordonnees->InitialiserArticle(c);
        c.Adresse1 = adresse1;
        c.Adresse2 = adresse2;
        c.Adresse3 = adresse3;
        c.Adresse4 = adresse4;
        c.CodePostal = codePostal;
        if (!existantes) {
            c.NumeroVille = 0;
            c.NumeroDepartement = 0;
        }
        c.NumeroPays = ConvertirIdentEnNumero(TableDe<TXiPays>(ANet.BaseXi()), ASource.IdentPays, false, 0, false,
                                              AErreur, ANet.Xi());
        c.AdressePrivee = ASource.AdressePrivee;
        c.TelephoneFixe = telephoneFixe;
        c.TelephonePortable.Indicatif = indicatif;
        c.TelephonePortable.Numero = portable;
        c.SMSAutorise = ASource.SMSAutorise;
        c.AutreTelephone = telephoneBureau;
        c.Email = email;
        c.EmailAutorise = ASource.EmailProfAutorise || ASource.EmailAutorise;
        if (!existantes)
            return coordonnees->Creer(c);
        coordonnees->Modifier(AExistantes, c);
        return AExistantes;
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : coordonnées non reprises : %2").arg(ANet.Nom(), e.Message()));
        return existantes ? AExistantes : 0;
    }
}

} // namespace

void TNetResponsableKORAvant12_0_0::CompleterLecture(const TypeNetResponsableKorAvant12& ASource,
                                                     TypeResponsable& ADestination, IPtr<IErreur>& AErreur,
                                                     uint8_t AGenre) {
    ADestination.IdentSconet = 0;
    // A civility without a name is none.
    auto* civilites = TableDe<TXiCivilite>(BaseXi());
    const uint32_t civilite = ConvertirIdentEnNumero(civilites, ASource.IdentCivilite, false, 0, false, AErreur, Xi());
    ADestination.NumeroCivilite = civilites && civilites->EstNomRenseigne(civilite) ? civilite : 0;

    // A change replayed on a guardian already read keeps the authenticators it
    // has: made again, they would clash with its own logins.
    auto* authentifiants = TableDe<TXiAuthentifiant>(BaseXi());
    const auto existant = [&](uint32_t ANumero) {
        return AGenre != GenreConversionCreation && ANumero != 0 && authentifiants &&
               authentifiants->ExisteArticle(ANumero);
    };
    TypeLoginChiffre login, loginENT;
    TypeMotDePasseChiffre motDePasse, motDePasseENT;
    try {
        login = LoginAncien(ASource.Login);
        motDePasse = MotDePasseAncien(ASource.MotDePasse);
        loginENT = LoginAncien(ASource.LoginENT);
        motDePasseENT.SetEnClair(QString());
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : identifiants illisibles : %2").arg(Nom(), e.Message()));
    }
    if (!existant(ADestination.NumeroAuthentifiant))
        ADestination.NumeroAuthentifiant =
            CreerAuthentifiant(*this, GAut_Amberon, login, motDePasse, ASource.MasquerMDP,
                               QStringLiteral("NumeroAuthentifiant pas cree"), AErreur);
    if (!existant(ADestination.NumeroAuthentifiantENT))
        ADestination.NumeroAuthentifiantENT =
            CreerAuthentifiant(*this, GAut_ENT, loginENT, motDePasseENT, ASource.MasquerMDP,
                               QStringLiteral("NumeroAuthentifiantENT pas cree"), AErreur);
    ADestination.NumeroCoordonnees = CreerCoordonnees(
        *this, ASource, AGenre != GenreConversionCreation ? ADestination.NumeroCoordonnees : 0, AErreur);

    // A guardian read again (a command replayed after its record) keeps its
    // latest consent rather than failing on the ident already kept.
    if (auto* accepte = ConvertisseurNomme<TConvertisseurRespAccepteEMailProf>(
            Convertisseurs(), QString::fromUtf16(NomConvertisseurRespAccepteEMailProf)))
        accepte->ModifierTranslation(ASource.Ident, ASource.EmailProfAutorise);
}

void ApresInstanciationResponsable(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !ANet)
        return;
    const QString nom = QString::fromUtf16(NomConvertisseurRespAccepteEMailProf);
    if (!convertisseurs->ContainsKey(nom))
        convertisseurs->AjouterConvertisseur(
            nom, IPtr<IInterface>(static_cast<IInterface*>(Creer<TConvertisseurRespAccepteEMailProf>())));
}

} // namespace vsm
