// Automatic task settings: defaults of a new base beside its file, the forced
// archiving and backup groups with their machine copy and the option that
// freezes them, the client-server copies where "CS" alone changes nothing,
// the import reading with its nine dates, the iCalendar kinds, the replay of
// every group, the check of the identifiers export and the timetable
// product's folders in the registry.

#include "model/settings/ParametresTachesAuto.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/options/OptionsCommunProduits.h"
#include "core/options/Version.h"
#include "core/system/Registre.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/BaseXi.h"
#include "tests/model/settings/LienPersistanceEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;

// Keeps the published names (below the object's after-change node) with their
// argument read at once (a flag or a kind).
class TTemoin {
public:
    TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &TTemoin::Recevoir); }
    void Recevoir(TPublisher*, const QStringList& AEvenement, void* AArg) {
        Noms << AEvenement.join(u'/');
        Arguments.push_back(AArg);
        Octets.push_back(AArg ? *static_cast<const uint8_t*>(AArg) : 0xFF);
    }
    QStringList Noms;
    std::vector<void*> Arguments;
    std::vector<uint8_t> Octets;
};

// The settings object with a publisher and a subscriber at its root.
struct TBanc {
    TBanc() : Publisher(nullptr) {
        Taches.SetPublisher(&Publisher);
        Taches.GestionAbonnementParametreBase(true, cNotifApresModification, QString(), Temoin.Callback());
    }
    ~TBanc() { Taches.SetPublisher(nullptr); }
    TPublisherBaseXi Publisher;
    TParametresTachesAuto Taches;
    TTemoin Temoin;
};

class TOptionGelee {
public:
    explicit TOptionGelee(bool AValeur) { OptionsCommunProduits().sauvegardeserveur.changementinterdit = AValeur; }
    ~TOptionGelee() { OptionsCommunProduits().sauvegardeserveur.changementinterdit = false; }
};

class TDossierEssai : public TObjetInterfacable, public IDossierTacheParDefaut {
    VSM_INTERFACES(TObjetInterfacable, IDossierTacheParDefaut)
public:
    QString DossierTacheParDefaut(const QString& AGenre) override {
        Genres << AGenre;
        return AGenre == QLatin1String("ARCHIVAGE") ? QStringLiteral("/service/archives") : QString();
    }
    QStringList Genres;
};

TEST(ParametresTachesAuto, DefautsDUneNouvelleBaseSansFichier) {
    TPorteeHorloge horloge(45000.75);
    const TParametresTachesAuto t;
    EXPECT_TRUE(t.Archivage().ArchivageActif);
    EXPECT_DOUBLE_EQ(t.Archivage().HeureArchivage, 8.0 / 24);
    EXPECT_EQ(t.Archivage().NombreArchives, 15u);
    EXPECT_DOUBLE_EQ(t.Archivage().DateProchainArchivage, 45000 + 8.0 / 24);
    EXPECT_FALSE(t.Archivage().AvecPhoto || t.Archivage().AvecDocJoint || t.Archivage().AvecLettreType);
    // No base file: no default folder.
    EXPECT_TRUE(t.Archivage().RepertoireArchivage.isEmpty());
    EXPECT_TRUE(t.Sauvegarde().RepertoireSauvegarde.isEmpty());
    EXPECT_TRUE(t.Sauvegarde().SauvegardeActive);
    EXPECT_EQ(t.Sauvegarde().FrequenceSauvegarde, 24);
    EXPECT_EQ(t.ArchivageMachine(), t.Archivage());
    EXPECT_EQ(t.SauvegardeMachine(), t.Sauvegarde());

    for (bool cs : {false, true}) {
        EXPECT_FALSE(t.SauvegardeTEV(cs).SauvegardeActive);
        EXPECT_EQ(t.SauvegardeTEV(cs).FrequenceSauvegarde, 24);
        EXPECT_FALSE(t.ArchivageTEV(cs).Activation);
        EXPECT_EQ(t.ArchivageTEV(cs).OptionsArchivage, TMethodesOptionsArchivage::Singleton(oaQuotidien));
        EXPECT_EQ(t.ArchivageTEV(cs).HeureArchivage, 780u);
        EXPECT_EQ(t.ArchivageTEV(cs).NombreMax, 15u);
        for (const TypeParametresExportAutoKv* e : {&t.ExportKorvane(cs), &t.ExportSocleEnt(cs)}) {
            EXPECT_FALSE(e->Activer);
            EXPECT_EQ(e->TypeModif, cToutesModificationsExportAutoKv);
            EXPECT_EQ(e->HeureExport, 480u);
            EXPECT_TRUE(e->HeureFixe);
            EXPECT_EQ(e->PeriodeExport, 1.0);
        }
    }
    EXPECT_EQ(t.LectureAutoTev().FrequenceDActivation, FA_Aucune);
    EXPECT_EQ(t.LectureAutoTev().IntervalleDImport, 2u);
    EXPECT_EQ(t.LectureAutoTev().ImportAutomatiqueDe, TI_TEV);
    for (int k = 0; k < cNbExportsAutoICal; ++k) {
        const TypeParametresExportAutoICal e = t.GetParametresExportAutoICal(TypeExportAutoICal(k));
        EXPECT_TRUE(e.HeureFixe && !e.Activer && !e.ExportOnSave);
        EXPECT_EQ(e.HeureExport, 480u);
    }
}

TEST(ParametresTachesAuto, DossiersParDefautAcoteDuFichierDeLaBase) {
    TParametresTachesAuto t;
    TLienInstalle l(t);
    l.Lien.BaseChargee = false;
    l.Lien.FichierBase = QStringLiteral("/bases/2024/Lycee.Ouest.vsm");
    EXPECT_EQ(t.DossierTacheParDefaut(QStringLiteral("ARCHIVAGE")), QStringLiteral("/bases/2024/"));
    EXPECT_EQ(t.RepertoireSauvegardeParDefaut(QStringLiteral("/ailleurs")),
              QStringLiteral("/ailleurs/Sauvegardes_Lycee.Ouest"));

    t.Initialiser();
    EXPECT_EQ(t.Archivage().RepertoireArchivage, QStringLiteral("/bases/2024/Archives_Lycee.Ouest"));
    EXPECT_EQ(t.Sauvegarde().RepertoireSauvegarde, QStringLiteral("/bases/2024/Sauvegardes_Lycee.Ouest"));
    EXPECT_EQ(t.LectureAutoTev().RepertoireDeLecture, QStringLiteral("/bases/2024/"));
    // The defaults go through the setters, so a journaling base records them.
    ASSERT_GE(l.Lien.Modifications.size(), 2u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 5);
    EXPECT_EQ(l.Lien.Modifications[1].Index, 6);

    // A registered default-folder service answers for the kinds it knows.
    IPtr<TDossierEssai> service(Creer<TDossierEssai>());
    TSingletonDictionnaireExtensions::AjouterExtension(IDossierTacheParDefaut::IID,
                                                       static_cast<IDossierTacheParDefaut*>(service.get()));
    EXPECT_EQ(t.DossierTacheParDefaut(QStringLiteral("ARCHIVAGE")), QStringLiteral("/service/archives"));
    EXPECT_EQ(t.DossierTacheParDefaut(QStringLiteral("SAUVEGARDE")), QStringLiteral("/bases/2024/"));
    EXPECT_EQ(t.DossierTacheParDefaut(QStringLiteral("AUTRE")), QStringLiteral("/bases/2024/"));
    EXPECT_EQ(service->Genres, QStringList({"ARCHIVAGE", "SAUVEGARDE"}));
    TSingletonDictionnaireExtensions::SupprimerExtension(IDossierTacheParDefaut::IID);
}

TEST(ParametresTachesAuto, ArchivageEtSauvegardeForcesAvecCopieMachine) {
    TBanc b;
    TLienInstalle l(b.Taches);
    l.Lien.SansJournal = true;
    l.Lien.BaseChargee = true; // mode flag set: the machine copy stays
    const TypeParametresArchivage machine = b.Taches.ArchivageMachine();

    TypeParametresArchivage a = b.Taches.Archivage();
    b.Taches.SetArchivage(a);
    EXPECT_TRUE(l.Lien.Modifications.empty());
    EXPECT_TRUE(b.Temoin.Noms.isEmpty());

    a.NombreArchives = 4;
    a.AvecLettreType = true;
    a.RepertoireArchivage = QStringLiteral("/archives");
    b.Taches.SetArchivage(a);
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 5);
    EXPECT_TRUE(l.Lien.Modifications[0].Forcee) << "recorded even though the base records nothing now";
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"AN", "AR", "ALT"}));
    EXPECT_EQ(b.Temoin.Noms, QStringList({"PARCHIVAGECP"}));
    EXPECT_EQ(b.Temoin.Arguments[0], &b.Taches.Archivage());
    EXPECT_EQ(b.Taches.ArchivageMachine(), machine);

    l.Lien.BaseChargee = false;
    TypeParametresSauvegarde s = b.Taches.Sauvegarde();
    s.FrequenceSauvegarde = 6;
    s.DateDerniereSauvegarde = 45001.5;
    b.Taches.SetSauvegarde(s);
    ASSERT_EQ(l.Lien.Modifications.size(), 2u);
    EXPECT_EQ(l.Lien.Modifications[1].Noms(), QStringList({"SF", "SDDS"}));
    EXPECT_TRUE(l.Lien.Modifications[1].Forcee);
    EXPECT_EQ(b.Temoin.Noms.last(), QStringLiteral("PSAUVEGARDECP"));
    EXPECT_EQ(b.Taches.SauvegardeMachine(), s);

    // The replay starts from the current values.
    TParametresTachesAuto copie;
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.Archivage(), a);
    EXPECT_EQ(copie.Sauvegarde(), s);
}

TEST(ParametresTachesAuto, OptionDeGelSelonLeDrapeauDeLaBase) {
    struct Cas {
        bool Option, Drapeau, Change;
    } cas[] = {{false, true, true}, {true, false, true}, {true, true, false}};
    for (const Cas& c : cas) {
        TParametresTachesAuto t;
        TLienInstalle l(t);
        l.Lien.BaseChargee = c.Drapeau;
        TOptionGelee gel(c.Option);
        TypeParametresArchivage a = t.Archivage();
        a.ArchivageActif = false;
        t.SetArchivage(a);
        TypeParametresSauvegarde s = t.Sauvegarde();
        s.SauvegardeActive = false;
        t.SetSauvegarde(s);
        EXPECT_EQ(!t.Archivage().ArchivageActif, c.Change) << c.Option << c.Drapeau;
        EXPECT_EQ(!t.Sauvegarde().SauvegardeActive, c.Change) << c.Option << c.Drapeau;
        EXPECT_EQ(l.Lien.Modifications.size(), c.Change ? 2u : 0u);
        EXPECT_EQ(l.Lien.Copies, c.Change ? 2 : 0);
    }
}

TEST(ParametresTachesAuto, CopiesClientServeur) {
    TBanc b;
    TLienInstalle l(b.Taches);

    // Choosing the other copy with the values it already has records nothing.
    b.Taches.SetExportKorvane(true, b.Taches.ExportKorvane(false));
    b.Taches.SetSauvegardeTEV(true, b.Taches.SauvegardeTEV(false));
    b.Taches.SetArchivageTEV(false, b.Taches.ArchivageTEV(true));
    b.Taches.SetCompteurSauvegardeTEV(true, 0);
    EXPECT_TRUE(l.Lien.Modifications.empty());
    EXPECT_EQ(l.Lien.Copies, 0);
    EXPECT_TRUE(b.Temoin.Noms.isEmpty());

    TypeParametresExportAutoKv e = b.Taches.ExportKorvane(true);
    e.TypeModif = 1u << MEAKv_ABS;
    e.PeriodeExport = TypeDuree(0.5);
    b.Taches.SetExportKorvane(true, e);
    TypeParametresExportAutoKv ent = b.Taches.ExportSocleEnt(false);
    ent.Activer = true;
    b.Taches.SetExportSocleEnt(false, ent);
    TypeParametresSauvegarde s = b.Taches.SauvegardeTEV(false);
    s.RepertoireSauvegarde = QStringLiteral("/tev");
    b.Taches.SetSauvegardeTEV(false, s);
    b.Taches.SetCompteurSauvegardeTEV(true, 12);
    TypeArchivageAutomatiqueTEV a = b.Taches.ArchivageTEV(true);
    a.OptionsArchivage = TMethodesOptionsArchivage::Singleton(oaAChaqueOuverture) |
                         TMethodesOptionsArchivage::Singleton(oaAPremiereOuverture);
    a.NombreMax = 3;
    b.Taches.SetArchivageTEV(true, a);

    struct Attendu {
        int32_t Index;
        QStringList Noms;
        const char* Publie;
        bool CS;
    } attendus[] = {
        {0, {"CS", "MO", "PE"}, "PEXPORTKv", true},     {7, {"CS", "AC"}, "PSEEXPORT", false},
        {1, {"CS", "RE"}, "PSAUVEGARDETEV", false},     {3, {"CS", "CD"}, "PCPTRSAUVEGARDETEV", true},
        {4, {"CS", "OA", "MX"}, "PARCHIVAGETEV", true},
    };
    ASSERT_EQ(l.Lien.Modifications.size(), std::size(attendus));
    ASSERT_EQ(b.Temoin.Noms.size(), qsizetype(std::size(attendus)));
    for (std::size_t i = 0; i < std::size(attendus); ++i) {
        const auto& m = l.Lien.Modifications[i];
        EXPECT_EQ(m.Index, attendus[i].Index) << i;
        EXPECT_EQ(m.Noms(), attendus[i].Noms) << i;
        EXPECT_FALSE(m.Forcee) << i;
        EXPECT_EQ(m.Dictionnaire().GetBoolean(QStringLiteral("CS")), attendus[i].CS) << i;
        EXPECT_EQ(b.Temoin.Noms[i], QString::fromUtf8(attendus[i].Publie));
        EXPECT_EQ(b.Temoin.Octets[i], uint8_t(attendus[i].CS)) << i;
    }
    EXPECT_EQ(l.Lien.Copies, 5);
    EXPECT_EQ(l.Lien.Modifications[0].Dictionnaire().GetCardinal(QStringLiteral("MO")), 2u);
    EXPECT_EQ(l.Lien.Modifications[4].Dictionnaire().GetCardinal(QStringLiteral("OA")), 5u);
    // The other copy is untouched.
    EXPECT_EQ(b.Taches.ExportKorvane(false).TypeModif, cToutesModificationsExportAutoKv);

    TParametresTachesAuto copie;
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.ExportKorvane(true), e);
    EXPECT_EQ(copie.ExportSocleEnt(false), ent);
    EXPECT_EQ(copie.SauvegardeTEV(false), s);
    EXPECT_EQ(copie.SauvegardeTEV(true).CompteurDerniereSauvegarde, 12);
    EXPECT_EQ(copie.ArchivageTEV(true), a);
    EXPECT_EQ(copie.ArchivageTEV(false), b.Taches.ArchivageTEV(false));
}

TEST(ParametresTachesAuto, LectureAutoTevEtIdentifiants) {
    TBanc b;
    TLienInstalle l(b.Taches);
    l.Lien.SansJournal = true;
    TypeParametresLectureAutoTev lecture = b.Taches.LectureAutoTev();
    lecture.FrequenceDActivation = FA_NHeure;
    lecture.DateGenerationTev[0] = 45000;
    lecture.DateGenerationTev[8] = 45008;
    lecture.MessagesDAlerte = 1u << MessageIA_PremierJourSemaine | 1u << MessageIA_NbrProf;
    lecture.ImportAutomatiqueDe = TI_SN;
    b.Taches.SetLectureAutoTev(lecture);
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 8);
    EXPECT_TRUE(l.Lien.Modifications[0].Forcee);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"FQA", "DG0", "DG8", "ALT", "IMP"}));
    EXPECT_EQ(l.Lien.Modifications[0].Dictionnaire().GetCardinal(QStringLiteral("ALT")), 0x2001u);
    EXPECT_TRUE(b.Temoin.Noms.isEmpty());

    // The identifiers group records under the usual rule; its replay assigns directly.
    l.Lien.SansJournal = false;
    TypeInfoExportCasIdProduit info;
    info.RechercheParIdProduit = true;
    info.Destinataire = DEIP_Kosmos;
    info.CodeRapprochement = QStringLiteral("R42");
    b.Taches.SetInfoExportCasIdProduit(info);
    ASSERT_EQ(l.Lien.Modifications.size(), 2u);
    EXPECT_EQ(l.Lien.Modifications[1].Index, 9);
    EXPECT_EQ(l.Lien.Modifications[1].Noms(), QStringList({"IDPR", "IDPD", "IDPCR"}));

    TParametresTachesAuto copie;
    TLienInstalle lc(copie);
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.LectureAutoTev(), lecture);
    EXPECT_EQ(copie.InfoExportCasIdProduit(), info);
    EXPECT_EQ(lc.Lien.Copies, 1) << "only the reading group went through its setter";
    ASSERT_EQ(lc.Lien.Modifications.size(), 1u);
    EXPECT_EQ(lc.Lien.Modifications[0].Index, 8);
}

TEST(ParametresTachesAuto, ExportsICalParGenre) {
    TBanc b;
    TLienInstalle l(b.Taches);
    TypeParametresExportAutoICal e = b.Taches.GetParametresExportAutoICal(teiCal_Eleve);
    e.Activer = true;
    e.HeureExport = 600;
    b.Taches.SetParametresExportAutoICal(teiCal_Eleve, e);
    b.Taches.SetParametresExportAutoICal(teiCal_Eleve, e);
    // Kinds past the first five are not kept.
    b.Taches.SetParametresExportAutoICal(teiCal_Conseil, e);
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 10);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"AC3", "HE3"}));
    EXPECT_EQ(b.Temoin.Noms, QStringList({"PEXPICAL"}));
    EXPECT_EQ(b.Temoin.Octets[0], uint8_t(teiCal_Eleve));

    TParametresTachesAuto copie;
    TypeParametresExportAutoICal salle = copie.GetParametresExportAutoICal(teiCal_Salle);
    salle.ExportOnSave = true;
    copie.SetParametresExportAutoICal(teiCal_Salle, salle);
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.GetParametresExportAutoICal(teiCal_Eleve), e);
    EXPECT_EQ(copie.GetParametresExportAutoICal(teiCal_Salle), salle) << "the other kinds keep their values";
}

TEST(ParametresTachesAuto, RejeuDUnIndexInconnuOuDUnOrdinalHorsEnumeration) {
    TParametresTachesAuto t;
    const TypeParametresLectureAutoTev avant = t.LectureAutoTev();
    TDictionnaireParametres d;
    d.Ajouter(TParametresBaseAmb::CreerParametreCardinal(200, QStringLiteral("FQA")));
    d.Ajouter(TParametresBaseAmb::CreerParametreCardinal(7, QStringLiteral("IMP")));
    t.AppliquerModificationParametre(8, d);
    EXPECT_EQ(t.LectureAutoTev(), avant);
    t.AppliquerModificationParametre(2, d);
    t.AppliquerModificationParametre(42, d);
    EXPECT_EQ(t.LectureAutoTev(), avant);
}

TEST(ParametresTachesAuto, VerifierInfoExportCasIdProduit) {
    struct Cas {
        bool Recherche;
        TypeDestExportCasIdProduit Dest;
        const char* Etablissement;
        const char* Code;
        const char* Url;
        bool Auto;
        const char* Erreur;
    } cas[] = {
        {false, DEIP_Aucun, "", "", "", true, ""},
        {true, DEIP_Aucun, "0750001A", "C", "u", false,
         "Vous devez spécifier par qui les données exportées peuvent être déchiffrées."},
        {true, DEIP_Kosmos, "", "C", "u", false, "Le numéro de l'établissement ne doit pas être vide."},
        {true, DEIP_Kosmos, "0750001A", "", "u", false, "Le code de rapprochement ne doit pas être vide."},
        {true, DEIP_Kosmos, "0750001A", "C", "", true,
         "L'URL de destination ne doit pas être vide si l'export automatique est activé."},
        {true, DEIP_Kosmos, "0750001A", "C", "", false, ""},
        {true, DEIP_Kosmos, "0750001A", "C", "https://exemple.invalid", true, ""},
    };
    for (const Cas& c : cas) {
        TypeInfoExportCasIdProduit info;
        info.RechercheParIdProduit = c.Recherche;
        info.Destinataire = c.Dest;
        info.CodeRapprochement = QString::fromUtf8(c.Code);
        info.UrlExport = QString::fromUtf8(c.Url);
        info.ExportAutoActif = c.Auto;
        EXPECT_EQ(info.VerifierInfoExportCasIdProduit(QString::fromUtf8(c.Etablissement)), QString::fromUtf8(c.Erreur));
    }
}

TEST(ParametresTachesAuto, DossiersDuProduitEmploiDuTemps) {
    const TypeVersion version({7, 2, 1}, QStringLiteral("TEV"));
    TRegistre registre;
    registre.EcrireUserClef(QStringLiteral("Software\\Orvandel\\TEV\\7.0\\Session"),
                            QStringLiteral("Chemin executable"), QStringLiteral("/opt/tev"));
    registre.EcrireUserClef(QStringLiteral("Software\\Orvandel\\TEV Serveur\\7.0\\Session"),
                            QStringLiteral("Chemin executable"), QStringLiteral("/srv/tev/"));
    EXPECT_EQ(TParametresTachesAuto::DossierSauvegardesTev(version, false), QStringLiteral("/opt/tev/SAUVEGARDES"));
    EXPECT_EQ(TParametresTachesAuto::DossierArchivesTev(version, true), QStringLiteral("/srv/tev/ARCHIVES"));
    EXPECT_TRUE(TParametresTachesAuto::DossierArchivesTev(TypeVersion({6}, QString()), false).isEmpty());
    EXPECT_TRUE(TParametresTachesAuto::DossierSauvegardesTevParDefaut().endsWith(QStringLiteral("/SAUVEGARDES")));
    EXPECT_TRUE(TParametresTachesAuto::DossierArchivesTevParDefaut().endsWith(QStringLiteral("/ARCHIVES")));
}

} // namespace
} // namespace vsm
