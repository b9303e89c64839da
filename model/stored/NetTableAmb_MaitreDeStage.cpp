#include "model/stored/NetTableAmb_MaitreDeStage.h"

#include "core/crypto/Type_MotDePasseChiffre.h"
#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/stored/NetXiAmbType.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Entreprise.h"
#include "model/tables/TableAmb_FonctionEntreprise.h"
#include "model/tables/TableAmb_MaitreDeStage.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <iterator>

namespace vsm {

namespace {

// What an old supervisor's record held of its coordinates and logins.
struct TMaitreDeStageAncien {
    QString EMail, TelephoneFixe, Indicatif, Numero, NumeroFax;
    bool SMSAutorise = false, EmailAutorise = false, MasquerMDP = false;
    const uint32_t (&MotDePasse)[7];
    const uint32_t (&Login)[17];
    const uint32_t (&LoginCAS)[17];
};

bool EstVide(const TypeValeurChiffree& AValeur) { return AValeur.GetEnClair().isEmpty(); }

// Coordinates of their own when anything is known to reach the person; 0
// when nothing is, or when they cannot be made.
uint32_t CreerCoordonnees(TNetXi& ANet, const TMaitreDeStageAncien& AAncien) {
    if (AAncien.EMail.isEmpty() && AAncien.Indicatif.isEmpty() && AAncien.Numero.isEmpty() &&
        AAncien.NumeroFax.isEmpty() && AAncien.TelephoneFixe.isEmpty())
        return 0;
    auto* coordonnees = TableDe<TXiCoordonnees>(ANet.BaseXi());
    if (!coordonnees)
        return 0;
    try {
        TypeCoordonnees c;
        coordonnees->InitialiserArticle(c);
        c.Email = AAncien.EMail;
        c.TelephonePortable.Indicatif = AAncien.Indicatif;
        c.TelephonePortable.Numero = AAncien.Numero;
        c.SMSAutorise = AAncien.SMSAutorise;
        c.EmailAutorise = AAncien.EmailAutorise;
        c.AutreTelephone = AAncien.NumeroFax;
        c.TelephoneFixe = AAncien.TelephoneFixe;
        return coordonnees->Creer(c);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : coordonnées non reprises : %2").arg(ANet.Nom(), e.Message()));
        return 0;
    }
}

// A supervisor's login of that kind; 0 when it cannot be made (a login
// already held, say). Nothing of the login or password is logged.
uint32_t CreerAuthentifiant(TNetXi& ANet, TypeGenreAuthentifiant AGenre, const TypeLoginChiffre& ALogin,
                            const TypeMotDePasseChiffre* AMotDePasse, bool AMasquerMDP) {
    auto* authentifiants = TableDe<TXiAuthentifiant>(ANet.BaseXi());
    if (!authentifiants)
        return 0;
    try {
        TypeAuthentifiant a;
        authentifiants->InitialiserAuthentifiant(GConnex_MaitresStages, AGenre, a);
        a.Login = ALogin;
        if (AMotDePasse) {
            a.MotDePasse = *AMotDePasse;
            a.MasquerMDP = AMasquerMDP;
            a.MD5MotDePasse = {};
        }
        return authentifiants->Creer(a);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : identifiant de genre %2 non créé : %3")
                                .arg(ANet.Nom())
                                .arg(int(AGenre))
                                .arg(e.Message()));
        return 0;
    }
}

// The coordinates, then the main login (when a login or a password is
// known), then the single-sign-on login (when one is known). The digital
// workspace login is left to the login rules (see the header).
void CreerCoordonneesEtAuthentifiants(TNetXi& ANet, const TMaitreDeStageAncien& AAncien,
                                      TypeMaitreDeStage& ADestination) {
    ADestination.NumeroCoordonnees = CreerCoordonnees(ANet, AAncien);
    ADestination.NumeroAuthentifiant = 0;
    ADestination.NumeroAuthentifiantENT = 0;
    ADestination.NumeroAuthentifiantCAS = 0;
    try {
        const TypeLoginChiffre login = LoginAncien(AAncien.Login);
        const TypeMotDePasseChiffre motDePasse = MotDePasseAncien(AAncien.MotDePasse);
        if (!EstVide(motDePasse) || !EstVide(login))
            ADestination.NumeroAuthentifiant =
                CreerAuthentifiant(ANet, GAut_Amberon, login, &motDePasse, AAncien.MasquerMDP);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : identifiant non repris : %2").arg(ANet.Nom(), e.Message()));
    }
    try {
        const TypeLoginChiffre loginCAS = LoginAncien(AAncien.LoginCAS);
        if (!EstVide(loginCAS))
            ADestination.NumeroAuthentifiantCAS = CreerAuthentifiant(ANet, GAut_CAS, loginCAS, nullptr, false);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : identifiant CAS non repris : %2").arg(ANet.Nom(), e.Message()));
    }
}

} // namespace

void TNetMaitreDeStageKORAvant12_0_0::CompleterLecture(const TypeNetMaitreDeStageKORAvant12_0_0& ASource,
                                                       TypeMaitreDeStage& ADestination, IPtr<IErreur>& AErreur,
                                                       uint8_t) {
    // A civility without a name is none.
    auto* civilites = TableDe<TXiCivilite>(BaseXi());
    const uint32_t civilite = ConvertirIdentEnNumero(civilites, ASource.IdentCivilite, false, 0, false, AErreur, Xi());
    ADestination.NumeroCivilite = civilites && civilites->EstNomRenseigne(civilite) ? civilite : 0;
    const uint32_t fonction =
        Convertisseurs() ? Convertisseurs()->Translater(QString::fromUtf16(NomTranslateurFonctionKorAvantAmberon),
                                                        ASource.IdentFonction)
                         : 0;
    ADestination.NumeroFonctionEntreprise =
        ConvertirIdentEnNumero(TableDe<TXiFonctionEntreprise>(BaseXi()), fonction, false, 0, false, AErreur, Xi());
    // Texts could always be sent by SMS.
    const TMaitreDeStageAncien ancien{ASource.EMail,
                                      ASource.TelephoneFixe,
                                      ASource.TelephonePortable.Indicatif,
                                      ASource.TelephonePortable.Numero,
                                      ASource.NumeroFax,
                                      true,
                                      ASource.EmailAutorise,
                                      ASource.MasquerMDP,
                                      ASource.MotDePasse,
                                      ASource.Login,
                                      ASource.LoginCAS};
    CreerCoordonneesEtAuthentifiants(*this, ancien, ADestination);
    ADestination.NumeroEntreprise = ConvertirIdentEnNumero(TableDe<TXiEntreprise>(BaseXi()), ASource.IdentEntreprise,
                                                           true, 0, false, AErreur, Xi());
}

void TNetMaitreDeStageKORAvantAmberon::CompleterLecture(const TypeNetMaitreDeStageKORAvantAmberon& ASource,
                                                        TypeMaitreDeStage& ADestination, IPtr<IErreur>&, uint8_t) {
    const TMaitreDeStageAncien ancien{ASource.EMail,
                                      ASource.TelephoneFixe,
                                      ASource.TelephonePortable.Indicatif,
                                      ASource.TelephonePortable.Numero,
                                      ASource.NumeroFax,
                                      ASource.SMSAutorise,
                                      ASource.EmailAutorise,
                                      ASource.MasquerMDP,
                                      ASource.MotDePasse,
                                      ASource.Login,
                                      ASource.LoginCAS};
    CreerCoordonneesEtAuthentifiants(*this, ancien, ADestination);
}

} // namespace vsm
