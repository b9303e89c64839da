#include "model/stored/NetTableAmb_Entreprise.h"

#include "core/journal/DebugLogger.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Entreprise.h"
#include "model/tables/TableAmb_FonctionEntreprise.h"
#include "model/tables/TableAmb_MaitreDeStage.h"
#include "model/tables/TableAmb_Pays.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

// The company's own address of the two oldest layouts.
struct TAdresseAncienne {
    QString Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville;
    uint32_t IdentPays = 0;
    QString TelephoneFixe, NumeroFax;
};

// A coordinates record of its own for an old company's address; 0 when the
// address is all empty or its creation fails. The town of the old record is
// a label that only the town-and-department converter of older files could
// turn into a town, which this base does not have: the town is left empty.
uint32_t CoordonneesDAdresse(TNetXi& ANet, const TAdresseAncienne& AAdresse, IPtr<IErreur>& AErreur) {
    const uint32_t pays = ConvertirIdentEnNumero(TableDe<TXiPays>(ANet.BaseXi()), AAdresse.IdentPays, false, 0, false,
                                                 AErreur, ANet.Xi());
    if (AAdresse.Adresse1.isEmpty() && AAdresse.Adresse2.isEmpty() && AAdresse.Adresse3.isEmpty() &&
        AAdresse.Adresse4.isEmpty() && AAdresse.CodePostal.isEmpty() && AAdresse.Ville.isEmpty() && pays == 0 &&
        AAdresse.TelephoneFixe.isEmpty() && AAdresse.NumeroFax.isEmpty())
        return 0;
    auto* coordonnees = TableDe<TXiCoordonnees>(ANet.BaseXi());
    if (!coordonnees)
        return 0;
    try {
        TypeCoordonnees c;
        coordonnees->InitialiserArticle(c);
        c.Adresse1 = AAdresse.Adresse1;
        c.Adresse2 = AAdresse.Adresse2;
        c.Adresse3 = AAdresse.Adresse3;
        c.Adresse4 = AAdresse.Adresse4;
        c.CodePostal = AAdresse.CodePostal;
        c.NumeroVille = 0;
        c.NumeroDepartement = 0;
        c.NumeroPays = pays;
        c.TelephoneFixe = AAdresse.TelephoneFixe;
        c.AutreTelephone = AAdresse.NumeroFax;
        c.SMSAutorise = false;
        c.EmailAutorise = false;
        return coordonnees->Creer(c);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : adresse d'entreprise non reprise : %2").arg(ANet.Nom(), e.Message()));
        return 0;
    }
}

// The contact person of an old company record, to the transfer converter
// when there is one. The civility and the function are translated here, so
// that an unknown one is reported with the company's record.
void DonnerResponsable(TNetXi& ANet, uint32_t AIdentEntreprise, uint32_t AIdentCivilite, uint32_t AIdentFonction,
                       const QString& ANom, const QString& APrenom, const QString& ATelephoneFixe,
                       const QString& AEmail, const QString& AIndicatifMobile, const QString& ANumeroMobile,
                       const QString& AFax, IPtr<IErreur>& AErreur) {
    const uint32_t civilite = ConvertirIdentEnNumero(TableDe<TXiCivilite>(ANet.BaseXi()), AIdentCivilite, false, 0,
                                                     false, AErreur, ANet.Xi());
    const uint32_t fonction = ConvertirIdentEnNumero(TableDe<TXiFonctionEntreprise>(ANet.BaseXi()), AIdentFonction,
                                                     false, 0, false, AErreur, ANet.Xi());
    auto* transfert = ConvertisseurNomme<TConvertisseurEntrepriseKorAvant22_0_0>(
        ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurResponsableEntreprise));
    if (transfert)
        transfert->AjouterInfosResponsable(AIdentEntreprise, civilite, fonction, ANom, APrenom, ATelephoneFixe, AEmail,
                                           AIndicatifMobile, ANumeroMobile, AFax);
}

// Without the characters below 33 at both ends.
QString Rogner(const QString& ATexte) {
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() < 33)
        ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() < 33)
        --fin;
    return ATexte.mid(debut, fin - debut);
}

bool EstVide(const TypeInfosResponsableEntreprise& AInfos) {
    return AInfos.Nom.isEmpty() && AInfos.Prenom.isEmpty() && AInfos.NumeroCiviliteResponsable == 0 &&
           AInfos.NumeroFonctionResponsable == 0 && AInfos.FaxResponsable.isEmpty() &&
           AInfos.EmailResponsable.isEmpty() && AInfos.TelephoneFixeResponsable.isEmpty() &&
           AInfos.IndicatifMobileResponsable.isEmpty() && AInfos.NumeroMobileReponsable.isEmpty();
}

// Fills the first field of ACoordonnees that is empty (trimmed) while the
// contact's value is not (trimmed), with the contact's value as it stands;
// whether one was filled.
bool CompleterCoordonnees(TypeCoordonnees& ACoordonnees, const TypeInfosResponsableEntreprise& AInfos) {
    struct TChamp {
        QString& Valeur;
        const QString& Contact;
    };
    const TChamp champs[] = {{ACoordonnees.AutreTelephone, AInfos.FaxResponsable},
                             {ACoordonnees.Email, AInfos.EmailResponsable},
                             {ACoordonnees.TelephoneFixe, AInfos.TelephoneFixeResponsable},
                             {ACoordonnees.TelephonePortable.Indicatif, AInfos.IndicatifMobileResponsable},
                             {ACoordonnees.TelephonePortable.Numero, AInfos.NumeroMobileReponsable}};
    for (const TChamp& c : champs)
        if (Rogner(c.Valeur).isEmpty() && !Rogner(c.Contact).isEmpty()) {
            c.Valeur = c.Contact;
            return true;
        }
    return false;
}

} // namespace

// --- The contact persons of older grades files

void TConvertisseurEntrepriseKorAvant22_0_0::AjouterInfosResponsable(
    uint32_t AIdentEntreprise, uint32_t ANumeroCivilite, uint32_t ANumeroFonction, const QString& ANom,
    const QString& APrenom, const QString& ATelephoneFixe, const QString& AEmail, const QString& AIndicatifMobile,
    const QString& ANumeroMobile, const QString& AFax) {
    TypeInfosResponsableEntreprise infos;
    infos.NumeroCiviliteResponsable = ANumeroCivilite;
    infos.NumeroFonctionResponsable = ANumeroFonction;
    infos.Nom = ANom;
    infos.Prenom = APrenom;
    infos.TelephoneFixeResponsable = ATelephoneFixe;
    infos.EmailResponsable = AEmail;
    infos.IndicatifMobileResponsable = AIndicatifMobile;
    infos.NumeroMobileReponsable = ANumeroMobile;
    infos.FaxResponsable = AFax;
    for (TEntree& e : FEntrees)
        if (e.IdentEntreprise == AIdentEntreprise) {
            e.Infos = infos;
            return;
        }
    FEntrees.push_back({AIdentEntreprise, infos});
}

void TConvertisseurEntrepriseKorAvant22_0_0::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    for (const TEntree& e : FEntrees)
        if (!EstVide(e.Infos))
            Transferer(e);
}

void TConvertisseurEntrepriseKorAvant22_0_0::Transferer(const TEntree& AEntree) {
    auto* entreprises = TableDe<TXiEntreprise>(FBase);
    auto* maitres = TableDe<TXiMaitreDeStage>(FBase);
    auto* coordonnees = TableDe<TXiCoordonnees>(FBase);
    if (!entreprises || !maitres || !coordonnees)
        return;
    const TypeInfosResponsableEntreprise& infos = AEntree.Infos;
    const uint32_t entreprise = entreprises->NumeroDIdent(AEntree.IdentEntreprise);
    const uint32_t maitre = maitres->ChercherMaitreDeStage(entreprise, infos.Nom, infos.Prenom);
    if (maitre == 0) {
        // A new supervisor needs its default logins from the supervisors' service.
        const QString nom =
            Rogner(infos.Nom).isEmpty() ? ChargerChaineRessource(NetTableAmb_Entreprise_RS_NonDesigne) : infos.Nom;
        DebugLogger().logln(QStringLiteral("Responsable %1 de l'entreprise %2 non transféré : pas de maître de stage "
                                           "de ce nom")
                                .arg(nom, QString::number(AEntree.IdentEntreprise)));
        return;
    }
    try {
        TypeMaitreDeStage m;
        maitres->LireArticle(maitre, m);
        if (!m.EstMaitreDeStage || !m.EstResponsableEntreprise) {
            m.EstMaitreDeStage = true;
            m.EstResponsableEntreprise = true;
            maitres->Modifier(maitre, m);
        }
        TypeCoordonnees c;
        if (m.NumeroCoordonnees != 0 && coordonnees->LireArticleSiExiste(m.NumeroCoordonnees, c) &&
            CompleterCoordonnees(c, infos))
            coordonnees->Modifier(m.NumeroCoordonnees, c);
    } catch (const Exception& e) {
        DebugLogger().logln(
            QStringLiteral("Responsable de l'entreprise %1 : %2").arg(AEntree.IdentEntreprise).arg(e.Message()));
    }
}

void ApresInstanciationEntreprise(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !ANet || ANetBase->GenreProduit() != POV_KORVANE ||
        !(ANetBase->GetVersionBase() < TypeVersion({22}, QString())))
        return;
    const QString nom = QString::fromUtf16(NomConvertisseurResponsableEntreprise);
    if (!convertisseurs->ContainsKey(nom))
        convertisseurs->AjouterConvertisseur(nom,
                                             IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                                                 Creer<TConvertisseurEntrepriseKorAvant22_0_0>(ANetBase->BaseXi()))));
}

// --- Older layouts

void TNetEntrepriseKORAvant12_0_0::CompleterLecture(const TypeNetEntrepriseKORAvant12_0_0& ASource,
                                                    TypeEntreprise& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    TAdresseAncienne adresse{ASource.Adresse1,  ASource.Adresse2,      ASource.Adresse3,
                             ASource.Adresse4,  ASource.CodePostal,    ASource.Ville,
                             ASource.IdentPays, ASource.TelephoneFixe, ASource.NumeroFax};
    ADestination.NumeroCoordonnees = CoordonneesDAdresse(*this, adresse, AErreur);
    DonnerResponsable(*this, ASource.Ident, ASource.IdentCiviliteResponsable, ASource.IdentFonctionResponsable,
                      ASource.NomResponsable, ASource.PrenomResponsable, ASource.TelephoneFixeResponsable, QString(),
                      QString(), QString(), QString(), AErreur);
}

void TNetEntrepriseKORAvantAmberon::CompleterLecture(const TypeNetEntrepriseKORAvantAmberon& ASource,
                                                     TypeEntreprise& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    TAdresseAncienne adresse{ASource.Adresse1,  ASource.Adresse2,      ASource.Adresse3,
                             ASource.Adresse4,  ASource.CodePostal,    ASource.Ville,
                             ASource.IdentPays, ASource.TelephoneFixe, ASource.NumeroFax};
    ADestination.NumeroCoordonnees = CoordonneesDAdresse(*this, adresse, AErreur);
    DonnerResponsable(*this, ASource.Ident, ASource.IdentCiviliteResponsable, ASource.IdentFonctionResponsable,
                      ASource.NomResponsable, ASource.PrenomResponsable, ASource.TelephoneFixeResponsable,
                      ASource.EmailResponsable, QString(), QString(), QString(), AErreur);
}

void TNetEntrepriseKORAvant22_0_0::CompleterLecture(const TypeNetEntrepriseKORAvant22_0_0& ASource, TypeEntreprise&,
                                                    IPtr<IErreur>& AErreur, uint8_t) {
    DonnerResponsable(*this, ASource.Ident, ASource.IdentCiviliteResponsable, ASource.IdentFonctionResponsable,
                      ASource.NomResponsable, ASource.PrenomResponsable, ASource.TelephoneFixeResponsable,
                      ASource.EmailResponsable, ASource.IndicatifMobileResponsable, ASource.NumeroMobileReponsable,
                      ASource.FaxResponsable, AErreur);
}

} // namespace vsm
