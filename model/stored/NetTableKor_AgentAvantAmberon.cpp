#include "model/stored/NetTableKor_AgentAvantAmberon.h"

#include "core/journal/DebugLogger.h"
#include "model/stored/NetTableAmb_Dossier.h"
#include "model/stored/NetTableAmb_InternetRelationActualitePublic.h"
#include "model/stored/NetTableAmb_MaitreDeStage.h"
#include "model/stored/NetTableAvantAmberon.h"
#include "model/stored/NetTableKor_FonctionKorAvantAmberon.h"
#include "model/stored/NetTableKor_InfosAgentAvantAmberon.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_AutorisationPersonnel.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_FonctionPersonnel.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_Personnel.h"
#include "platform/rtl/ComparaisonLocale.h"

#include <QtCore/QRandomGenerator>

namespace vsm {

namespace {

QString LoginRemplacement() {
    static const QString caracteres = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString login = QStringLiteral("1RAZ");
    for (int i = 0; i < LongueurLoginRemplacementAvantAmberon - 4; ++i)
        login += caracteres.at(int(QRandomGenerator::system()->bounded(quint32(caracteres.size()))));
    return login;
}

uint32_t EssayerCreer(TXiAuthentifiant& AAuthentifiants, TypeAuthentifiant& AAuthentifiant) {
    try {
        return AAuthentifiants.Creer(AAuthentifiant);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

uint32_t CreerAuthentifiantAvantAmberon(TXiAuthentifiant& AAuthentifiants, TypeAuthentifiant AAuthentifiant) {
    uint32_t numero = EssayerCreer(AAuthentifiants, AAuthentifiant);
    for (int essai = 0; numero == 0 && essai < EssaisLoginRemplacementAvantAmberon; ++essai) {
        AAuthentifiant.Login.SetEnClair(LoginRemplacement());
        numero = EssayerCreer(AAuthentifiants, AAuthentifiant);
    }
    return numero;
}

TypeOrigineCreationPersonnel OriginePersonnelAvantAmberon(const QString& ANom) {
    static const char16_t* const Noms[] = {u"Chef d'établissement", u"CPE", u"Ass. sociale", u"Surveillant",
                                           u"Conseil de discipline"};
    for (int i = 0; i < int(std::size(Noms)); ++i)
        if (AnsiCompareText(ANom, QString::fromUtf16(Noms[i])) == 0)
            return TypeOrigineCreationPersonnel(OCPe_Expl_ChefDEtab + i);
    return OCPe_Utilisateur;
}

void TNetAgentKORAvant12_0_0::CompleterLecture(const TypeNetAgentKORAvant12_0_0& ASource, TypeAgentKorAvantAmberon&,
                                               IPtr<IErreur>& AErreur, uint8_t) {
    AbandonnerArticleAvantAmberon(AErreur);
    TBaseXi* base = BaseXi();
    auto* authentifiants = TableDe<TXiAuthentifiant>(base);
    if (!authentifiants)
        return;
    TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
    const auto translater = [&](const char16_t* ANom, uint32_t AIdent) {
        return convertisseurs ? convertisseurs->Translater(QString::fromUtf16(ANom), AIdent) : 0u;
    };
    const QString nom = ASource.Nom;
    const QString prenom = ASource.Prenoms;
    const uint32_t civilite = NumeroAvantAmberon(TableNetDansBase<TXiCivilite>(base), ASource.IdentCivilite);
    const uint32_t identFonction = translater(NomTranslateurFonctionKorAvantAmberon, ASource.IdentFonction);
    const bool inspecteur = identFonction == FonctionInspecteurPedagogiqueAvantAmberon;
    auto* infosAgents = TableDe<TXiInfosAgentAvantAmberon>(base);
    const uint32_t numeroInfos = NumeroAvantAmberon(infosAgents, ASource.IdentInfosAgent);
    TypeInfosAgentAvantAmberon infos;
    if (numeroInfos != 0)
        infos = *infosAgents->Contenu(numeroInfos);
    const uint32_t coordonnees = NumeroAvantAmberon(
        TableNetDansBase<TXiCoordonnees>(base), translater(NomTranslateurInfosAgentEnCoordonnees, ASource.IdentInfosAgent));
    const TypeGenreConnexion connexion = inspecteur ? GConnex_Academie : GConnex_PersonnelProfs;

    // Written into the tables directly: the business services of logins,
    // inspectors and staff are not part of this layer.
    TypeAuthentifiant a;
    authentifiants->InitialiserAuthentifiant(connexion, GAut_Amberon, a);
    if (numeroInfos != 0) {
        a.Login = LoginAncien(infos.Login);
        a.MotDePasse = MotDePasseAncien(infos.MotDePasseInternet);
    }
    a.MD5MotDePasse = {};
    a.MasquerMDP = infos.MasquerMDPInternet;
    const uint32_t authentifiant = CreerAuthentifiantAvantAmberon(*authentifiants, a);
    // The digital workspace login every person of the base holds, empty.
    TypeAuthentifiant ent;
    authentifiants->InitialiserAuthentifiantENT(connexion, ent);
    const uint32_t authentifiantENT = CreerAuthentifiantAvantAmberon(*authentifiants, ent);
    if (authentifiant == 0 || authentifiantENT == 0) {
        DebugLogger().logln(QStringLiteral("%1 : identifiants de l'agent %2 non créés").arg(Nom()).arg(ASource.Ident));
        return;
    }
    try {
        if (inspecteur) {
            auto* inspecteurs = TableDe<TXiInspecteurPedagogique>(base);
            if (!inspecteurs)
                throw Exception(QStringLiteral("Table des inspecteurs absente"));
            TypeInspecteurPedagogique i;
            inspecteurs->InitialiserArticle(i);
            i.Nom = nom;
            i.Prenom = prenom;
            i.NumeroCivilite = civilite;
            i.NumeroAuthentifiant = authentifiant;
            i.NumeroAuthentifiantENT = authentifiantENT;
            i.NumeroAuthentifiantCAS = 0;
            i.NumeroCoordonnees = coordonnees;
            i.EstExtrait = true;
            const uint32_t numero = inspecteurs->Creer(i);
            TranslaterAvantAmberon(*this, NomTranslateurAgentKorEnInspecteurPedagogique, ASource.Ident,
                                   inspecteurs->IdentDeNumero(numero));
            return;
        }
        auto* personnels = TableDe<TXiPersonnel>(base);
        if (!personnels)
            throw Exception(QStringLiteral("Table des personnels absente"));
        auto* autorisations = TableDe<TXiAutorisationPersonnel>(base);
        auto* fonctions = TableDe<TXiFonctionPersonnel>(base);
        TypePersonnel p;
        personnels->InitialiserArticle(p);
        p.OrigineCreation = OriginePersonnelAvantAmberon(nom);
        p.Nom = nom;
        p.Prenom = prenom;
        p.NumeroCivilite = civilite;
        p.NumeroFonction = NumeroAvantAmberon(fonctions, identFonction);
        p.NumeroAuthentifiant = authentifiant;
        p.NumeroAuthentifiantENT = authentifiantENT;
        p.NumeroAuthentifiantCAS = 0;
        p.NumeroCoordonnees = coordonnees;
        p.NumeroAutorisation = autorisations ? autorisations->NumeroProfilParDefaut() : 0;
        // The right to give sanctions the function itself would give is not
        // kept by the functions' table of this layer: the old right stands.
        p.AutoriseSanction = ASource.AutoriseSanction;
        p.PresidentConseil = false;
        p.DestinataireInfosGenerales = infos.EMailAutorise;
        p.DestinataireInfosParent = (infos.ExpediteursAutorises & 0x2) != 0;
        p.EstExtrait = true;
        const uint32_t numero = personnels->Creer(p);
        TranslaterAvantAmberon(*this, NomTranslateurAgentKorEnPersonnel, ASource.Ident,
                               personnels->IdentDeNumero(numero));
    } catch (const std::exception& e) {
        // No login is left behind without its person.
        for (uint32_t n : {authentifiant, authentifiantENT})
            try {
                authentifiants->Supprimer(n);
            } catch (const std::exception&) {
            }
        DebugLogger().logln(QStringLiteral("%1 : agent %2 \"%3\" non converti : %4")
                                .arg(Nom())
                                .arg(ASource.Ident)
                                .arg(nom, QString::fromUtf8(e.what())));
    }
}

void ApresInstanciationAgentAvantAmberon(TNetBase* ANetBase, TNetXi* ANet) {
    if (PreparerTableAvantAmberon<TXiAgent>(TInstanciateurAgent::Description(), ANetBase, ANet)) {
        AjouterTranslateurAvantAmberon(ANetBase, NomTranslateurAgentKorEnInspecteurPedagogique);
        AjouterTranslateurAvantAmberon(ANetBase, NomTranslateurAgentKorEnPersonnel);
    }
}

} // namespace vsm
