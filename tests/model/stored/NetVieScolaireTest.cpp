// The stored forms of the school-life records: the layout a base calls for,
// the references found in the table of their kind, the council calls of
// older timetable files, the files and their elements of older grades files
// whose students went to the history, and the renumbered file categories.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Convocation.h"
#include "model/stored/NetTableAmb_Dossier.h"
#include "model/stored/NetTableAmb_IndisponibiliteParticipantConseil.h"
#include "model/stored/NetTableAmb_TexteKorAvant1200.h"
#include "model/tables/decl/DispensesEtConvocations.h"
#include "model/tables/TableAmb_Dossier.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_ObjetDossier.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_PersonnelHistorique.h"
#include "model/tables/TableAmb_Professeur.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

const QString Ressource = QStringLiteral("Ressource inexistante");
const QString GenreEvenement = QStringLiteral("La convocation à la Vie Scolaire est d'un genre inexistant");

QString Inexistant(const char* ATable, uint32_t AIdent) {
    return QStringLiteral("Article inexistant %1 - IDENT = %2").arg(QString::fromLatin1(ATable)).arg(AIdent);
}

class NetVieScolaire : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetVieScolaire() {
        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        FPersonnel = FArticles.Personnel(QStringLiteral("Durand"));
        FProfesseur = FArticles.Professeur(QStringLiteral("Dupont"));
        TypeObjetDossier o;
        FBase.Xi<TXiObjetDossier>().InitialiserArticle(o);
        o.Libelle = QStringLiteral("Bagarre");
        FObjet = FBase.Xi<TXiObjetDossier>().Creer(o);
        FHistoriques = Creer<TConvertisseurEleveHistorique>();
        Convertisseurs().AjouterConvertisseur(QString::fromUtf16(NomConvertisseurEleveHistorique),
                                              IPtr<IInterface>(static_cast<ITranslateurCardinal*>(FHistoriques)));
    }

    uint32_t Matiere() {
        TypeMatiere m;
        FBase.Xi<TXiMatiere>().InitialiserArticle(m);
        m.Libelle = QStringLiteral("EPS");
        return FBase.Xi<TXiMatiere>().Creer(m);
    }
    uint32_t Dispense() {
        TypeDispense d;
        FBase.Xi<TXiDispense>().InitialiserArticle(d);
        d.NumeroEleve = FEleve;
        d.NumeroMatiere = Matiere();
        return FBase.Xi<TXiDispense>().Creer(d);
    }
    uint32_t Dossier(TypeGenreCategorieDossier ACategorie, TDateTime ADate) {
        TypeDossier d;
        FBase.Xi<TXiDossier>().InitialiserArticle(d);
        d.GenreCategorieDossier = ACategorie;
        d.NumeroEleve = FEleve;
        d.NumeroObjetDossier = FObjet;
        d.DateDossier = ADate;
        return FBase.Xi<TXiDossier>().Creer(d);
    }

    static const char* NomDisposition(const TDescriptionNetTable& ADescription, uint8_t AProduit,
                                      const std::vector<uint8_t>& AVersion) {
        const TRegleDispositionNet* r = RegleDispositionNet(ADescription, AProduit, V(AVersion));
        return r ? r->Nom : ADescription.NomCourante;
    }

    TConvertisseurEleveHistorique* FHistoriques = nullptr;
    uint32_t FEleve = 0, FPersonnel = 0, FProfesseur = 0, FObjet = 0;
};

TEST_F(NetVieScolaire, TheLayoutFollowsTheProductKindAndTheVersion) {
    struct Cas {
        const TDescriptionNetTable& Description;
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Classe;
    };
    const Cas cas[] = {
        {TInstanciateurDispense::Description(), POV_KORVANE, {19, 9}, "TNetDispenseKorAvantAmberon"},
        {TInstanciateurDispense::Description(), POV_KORVANE, {20}, "TNetDispense"},
        {TInstanciateurDispense::Description(), POV_TEV, {19}, "TNetDispense"},
        {TInstanciateurConvocationConseil::Description(), POV_TEV, {19}, "TNetConvocationConseilTEVAvantAmberon"},
        {TInstanciateurConvocationConseil::Description(), POV_TEV, {20}, "TNetConvocationConseil"},
        {TInstanciateurConvocationConseil::Description(), POV_KORVANE, {19}, "TNetConvocationConseil"},
        {TInstanciateurDossier::Description(), POV_KORVANE, {11, 9}, "TNetDossierKORAvant12_0_0"},
        {TInstanciateurDossier::Description(), POV_KORVANE, {12}, "TNetDossierKORAvantAmberon"},
        {TInstanciateurDossier::Description(), POV_KORVANE, {20}, "TNetDossier"},
        {TInstanciateurDossier::Description(), POV_TEV, {11}, "TNetDossier"},
        {TInstanciateurElementDossier::Description(), POV_KORVANE, {15}, "TNetElementDossierKORAvantAmberon"},
        {TInstanciateurElementDossier::Description(), POV_AMBERON, {15}, "TNetElementDossier"},
        {TInstanciateurDossierMedical::Description(), POV_KORVANE, {11}, "TNetDossierMedicalKORAvant12_0_0"},
        {TInstanciateurDossierMedical::Description(), POV_KORVANE, {12}, "TNetDossierMedical"},
        {TInstanciateurControleDemiPension::Description(), POV_KORVANE, {10}, "TNetControleDemiPension"},
    };
    for (const Cas& c : cas)
        EXPECT_STREQ(NomDisposition(c.Description, c.Produit, c.Version), c.Classe) << c.Classe;

    struct Minimum {
        const TDescriptionNetTable& Description;
        uint8_t Produit;
        std::vector<uint8_t> Version;
    };
    const Minimum minimums[] = {
        {TInstanciateurDispense::Description(), POV_TEV, {20, 0, 0, 0}},
        {TInstanciateurDispense::Description(), POV_KORVANE, {}},
        {TInstanciateurControleDemiPension::Description(), POV_TEV, {16, 0, 0, 0}},
        {TInstanciateurControleDemiPension::Description(), POV_KORVANE, {10, 0, 0, 0}},
        {TInstanciateurControleDemiPension::Description(), POV_SN, {}},
        {TInstanciateurConvocationConseil::Description(), POV_KORVANE, {20, 0, 0, 0}},
        {TInstanciateurConvocationConseil::Description(), POV_TEV, {}},
        {TInstanciateurConvocationVieScolaire::Description(), POV_SN, {22, 0, 0, 0}},
        {TInstanciateurConvocationVieScolaireEvenement::Description(), POV_NONASSIGNE, {22, 0, 0, 0}},
        {TInstanciateurDossierMedical::Description(), POV_KORVANE, {10, 0, 0, 0}},
    };
    for (const Minimum& m : minimums)
        EXPECT_EQ(VersionMinimaleNet(m.Description, m.Produit), m.Version) << m.Description.Table;

    // A grades file of version 15 has files, elements and summonses of none.
    Instancier(POV_KORVANE, V({15}));
    EXPECT_NE(Net<TNetDossierKORAvantAmberon>(u"DOSSIER"), nullptr);
    EXPECT_NE(Net<TNetElementDossierKORAvantAmberon>(u"ELEMENTDOSSIER"), nullptr);
    EXPECT_EQ(Net(u"CONVOCATIONVIESCOLAIRE"), nullptr);
}

TEST_F(NetVieScolaire, ACouncilCallFindsThePersonInTheTableOfTheirKind) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* net = Net<TNetConvocationConseil>(u"CONVOCATIONCONSEIL");
    ASSERT_NE(net, nullptr);
    struct Cas {
        TypeGenreConvocationConseil Genre;
        uint32_t Numero;
        uint32_t Ident;
    };
    const Cas cas[] = {{GCC_Eleve, FEleve, Ident<TXiEleve>(FEleve)},
                       {GCC_President, FPersonnel, Ident<TXiPersonnel>(FPersonnel)},
                       {GCC_AutrePersonnel, FPersonnel, Ident<TXiPersonnel>(FPersonnel)}};
    for (const Cas& c : cas) {
        TypeConvocationConseil d;
        d.GenreConvoque = c.Genre;
        d.NumeroConvoque = c.Numero;
        TypeNetConvocationConseil s;
        IPtr<IErreur> e;
        net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
        EXPECT_EQ(s.IdentConvoque, c.Ident);
        // Only the missing council is said.
        EXPECT_EQ(Messages(e).size(), 1);
        TypeConvocationConseil lu;
        e = nullptr;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.NumeroConvoque, c.Numero);
        EXPECT_EQ(Messages(e), QStringList{Inexistant("TXiConseilDeClasse", 0)});
    }

    // Nobody of a kind beyond the staff is read or written, without error of
    // its own; a person of a known kind is required.
    TypeNetConvocationConseil s;
    s.GenreConvoque = TypeGenreConvocationConseil(4);
    s.IdentConvoque = Ident<TXiEleve>(FEleve);
    TypeConvocationConseil lu;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.NumeroConvoque, 0u);
    EXPECT_EQ(Messages(e), QStringList{Inexistant("TXiConseilDeClasse", 0)});
    TypeConvocationConseil d;
    d.GenreConvoque = TypeGenreConvocationConseil(4);
    d.NumeroConvoque = FEleve;
    e = nullptr;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.IdentConvoque, 0u);

    s.GenreConvoque = GCC_Eleve;
    s.IdentConvoque = 0;
    e = nullptr;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_TRUE(Messages(e).contains(Inexistant("TXiEleve", 0)));
}

TEST_F(NetVieScolaire, ACouncilCallOfAnOlderTimetableFileBecomesACallOfAStaffMember) {
    Instancier(POV_TEV, V({19}));
    auto* net = Net<TNetConvocationConseilTEVAvantAmberon>(u"CONVOCATIONCONSEIL");
    ASSERT_NE(net, nullptr);
    const QString autres = QString::fromUtf16(NomConvertisseurAutresParticipantsConseilsTEV);
    Convertisseurs().AjouterTranslateurCardinal(autres);
    Convertisseurs().AjouterTranslation(autres, 70, FPersonnel);

    struct Cas {
        uint8_t Genre;
        uint32_t Ident;
        TypeGenreConvocationConseil Lu;
        uint32_t Numero;
        QString Erreur;
    };
    const Cas cas[] = {
        {pcEleveTEVAvantAmberon, Ident<TXiEleve>(FEleve), GCC_Eleve, FEleve, QString()},
        {pcParentDEleveTEVAvantAmberon, 55, GCC_Responsable, 0, Inexistant("TXiResponsable", 55)},
        {pcPresidentTEVAvantAmberon, 70, GCC_AutrePersonnel, FPersonnel, QString()},
        {pcProfesseurTEVAvantAmberon, 70, GCC_AutrePersonnel, FPersonnel, QString()},
        {pcAutreTEVAvantAmberon, 70, GCC_AutrePersonnel, FPersonnel, QString()},
        {pcAutreTEVAvantAmberon, 71, GCC_AutrePersonnel, 0, Inexistant("TXiPersonnel", 71)},
    };
    for (const Cas& c : cas) {
        TypeNetConvocationConseilTEVAvantAmberon s;
        s.IdentConseil = 0;
        s.GenreConvoque = c.Genre;
        s.IdentConvoque = c.Ident;
        s.EstObligatoire = true;
        TypeConvocationConseil lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.GenreConvoque, c.Lu) << int(c.Genre);
        EXPECT_EQ(lu.NumeroConvoque, c.Numero) << int(c.Genre);
        EXPECT_TRUE(lu.EstObligatoire);
        QStringList attendu{Inexistant("TXiConseilDeClasse", 0)};
        if (!c.Erreur.isEmpty())
            attendu << c.Erreur;
        EXPECT_EQ(Messages(e), attendu) << int(c.Genre);
    }
}

TEST_F(NetVieScolaire, TheIndividualOfASummonsIsFoundInTheTableOfTheirKind) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* net = Net<TNetConvocationVieScolaire>(u"CONVOCATIONVIESCOLAIRE");
    ASSERT_NE(net, nullptr);
    TypePersonnelHistorique h;
    FBase.Xi<TXiPersonnelHistorique>().InitialiserArticle(h);
    h.Nom = QStringLiteral("Ancien");
    const uint32_t historique = FBase.Xi<TXiPersonnelHistorique>().Creer(h);

    struct Cas {
        uint8_t Genre;
        uint32_t Numero;
        uint32_t Ident;
        QStringList Erreurs;
    };
    const Cas cas[] = {
        {tGI_Personnel, FPersonnel, Ident<TXiPersonnel>(FPersonnel), {}},
        {tGI_Professeur, FProfesseur, Ident<TXiProfesseur>(FProfesseur), {}},
        {tGI_PersonnelHistorique, historique, Ident<TXiPersonnelHistorique>(historique), {}},
        {tGI_Personnel, 0, 0, {}},         // optional
        {tGI_Administratif, 0, 0, {}},     // nobody in particular
        {6, 0, 0, {Ressource}},            // beyond the historical staff
    };
    for (const Cas& c : cas) {
        TypeConvocationVieScolaire d;
        d.NumeroEleve = FEleve;
        d.GenreIndividu = TypeGenreIndividu(c.Genre);
        d.NumeroIndividu = c.Numero;
        TypeNetConvocationVieScolaire s;
        IPtr<IErreur> e;
        net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
        EXPECT_EQ(s.IdentIndividu, c.Ident) << int(c.Genre);
        EXPECT_EQ(Messages(e), c.Erreurs) << int(c.Genre);

        s.IdentIndividu = c.Ident;
        TypeConvocationVieScolaire lu;
        e = nullptr;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.NumeroIndividu, c.Numero) << int(c.Genre);
        EXPECT_EQ(Messages(e), c.Erreurs) << int(c.Genre);
    }

    // The administration and a kind beyond the list name nobody even when an
    // ident is stored; the kind of 5 is translated.
    const struct {
        uint8_t Genre;
        QStringList Erreurs;
    } stockes[] = {{tGI_Administratif, {}}, {6, {Ressource}}, {tGI_PersonnelHistorique, {Inexistant("TXiPersonnelHistorique", 900)}}};
    for (const auto& c : stockes) {
        TypeNetConvocationVieScolaire s;
        s.IdentEleve = Ident<TXiEleve>(FEleve);
        s.GenreIndividu = TypeGenreIndividu(c.Genre);
        s.IdentIndividu = 900;
        TypeConvocationVieScolaire lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.NumeroIndividu, 0u);
        EXPECT_EQ(Messages(e), c.Erreurs) << int(c.Genre);
    }
}

TEST_F(NetVieScolaire, TheEventOfASummonsIsFoundInTheTableOfItsKind) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* net = Net<TNetConvocationVieScolaireEvenement>(u"CONVOCATIONVIESCOLAIREEVENEMENT");
    ASSERT_NE(net, nullptr);
    struct Cas {
        uint8_t Genre;
        uint32_t Ident;
        QString Erreur;
    };
    const Cas cas[] = {
        {CVS_Retard, 7, Inexistant("TXiRetard", 7)},
        {CVS_Absence, 7, Inexistant("TXiAbsenceEleve", 7)},
        {CVS_Observation, 7, Inexistant("TXiObservationIndividuEleve", 7)},
        {CVS_Punition, 0, Inexistant("TXiPunition", 0)}, // required
        {CVS_Comportement, 7, QString()},                // no article
        {5, 7, GenreEvenement},
    };
    for (const Cas& c : cas) {
        TypeNetConvocationVieScolaireEvenement s;
        s.IdentConvocationVS = 3;
        s.GenreConvocationVS = TypeGenreConvocationVieScolaire(c.Genre);
        s.IdentGenreVS = c.Ident;
        TypeConvocationVieScolaireEvenement lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.NumeroGenreVS, 0u);
        QStringList attendu{Inexistant("TXiConvocationVieScolaire", 3)};
        if (!c.Erreur.isEmpty())
            attendu << c.Erreur;
        EXPECT_EQ(Messages(e), attendu) << int(c.Genre);
    }

    TypeConvocationVieScolaireEvenement d;
    d.GenreConvocationVS = TypeGenreConvocationVieScolaire(5);
    d.NumeroGenreVS = 1;
    TypeNetConvocationVieScolaireEvenement s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.IdentGenreVS, 0u);
    EXPECT_TRUE(Messages(e).contains(GenreEvenement));
}

TEST_F(NetVieScolaire, AFileReadFromABaseIsAnExtract) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* net = Net<TNetDossier>(u"DOSSIER");
    ASSERT_NE(net, nullptr);
    TypeDossier d;
    d.GenreCategorieDossier = CD_Absenteisme;
    d.NumeroEleve = FEleve;
    d.NumeroObjetDossier = FObjet;
    d.NumeroPersonnel = FPersonnel;
    d.NumeroProfesseur = FProfesseur;
    d.Commentaire = QStringLiteral("Dans la cour");
    d.EstExtrait = false;
    TypeNetDossier s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    for (uint8_t genre : {GenreConversionCreation, GenreConversionModification}) {
        TypeDossier lu;
        lu.EstExtrait = false;
        net->ConvertirNetEnType(s, lu, e, genre);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.EstExtrait, genre == GenreConversionCreation);
        EXPECT_EQ(lu.NumeroProfesseur, FProfesseur);
        EXPECT_EQ(lu.NumeroPersonnel, FPersonnel);
        EXPECT_EQ(lu.GenreCategorieDossier, CD_Absenteisme);
        EXPECT_EQ(lu.Commentaire, d.Commentaire);
    }
}

// Grades files before 20: a file whose student went to the history is
// dropped and recorded; a file without student is read without one, its
// errors forgotten; a file with its student keeps its errors.
TEST_F(NetVieScolaire, FilesOfOlderGradesFilesWhoseStudentWentToTheHistory) {
    Instancier(POV_KORVANE, V({11}));
    auto* ancien = Net<TNetDossierKORAvant12_0_0>(u"DOSSIER");
    ASSERT_NE(ancien, nullptr);
    const QString agents = QString::fromUtf16(NomTranslateurAgentKorEnPersonnel);
    Convertisseurs().AjouterTranslateurCardinal(agents);
    Convertisseurs().AjouterTranslation(agents, 31, Ident<TXiPersonnel>(FPersonnel));
    FHistoriques->Ajouter(501, 1, true);

    struct Cas {
        uint32_t IdentDossier;
        uint32_t IdentEleve;
        bool Abandon;
        uint32_t NumeroEleve;
        QStringList Erreurs;
    };
    const Cas cas[] = {
        {40, 501, true, 0, {}},
        {41, 502, false, 0, {}},
        {42, 0, false, 0, {}},
        {43, Ident<TXiEleve>(FEleve), false, FEleve, {Inexistant("TXiLieuDossier", 66)}},
    };
    for (const Cas& c : cas) {
        TypeNetDossierKORAvant12_0_0 s;
        s.Ident = c.IdentDossier;
        s.IdentEleve = c.IdentEleve;
        s.IdentObjetDossier = Ident<TXiObjetDossier>(FObjet);
        s.IdentAgent = 31;
        s.IdentLieuDossier = 66; // names nothing
        s.Commentaire = QStringLiteral("Retards répétés");
        TypeDossier lu;
        IPtr<IErreur> e;
        ancien->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(bool(Supports<IAbandonLectureArticle>(e)), c.Abandon) << c.IdentDossier;
        EXPECT_EQ(FHistoriques->DossierEcarte(c.IdentDossier), c.Abandon) << c.IdentDossier;
        if (c.Abandon)
            continue;
        EXPECT_EQ(Messages(e), c.Erreurs) << c.IdentDossier;
        EXPECT_EQ(lu.NumeroEleve, c.NumeroEleve);
        EXPECT_EQ(lu.NumeroPersonnel, FPersonnel);
        EXPECT_EQ(lu.NumeroProfesseur, 0u);
        EXPECT_TRUE(lu.EstExtrait);
        EXPECT_EQ(lu.Commentaire, QStringLiteral("Retards répétés"));
    }

    // From 12 on, the staff member is stored as such.
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetDossierKORAvantAmberon>(u"DOSSIER");
    ASSERT_NE(net, nullptr);
    TypeNetDossierKORAvantAmberon s;
    s.Ident = 44;
    s.IdentEleve = 501;
    s.IdentPersonnel = Ident<TXiPersonnel>(FPersonnel);
    TypeDossier lu;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_TRUE(Supports<IAbandonLectureArticle>(e));
    EXPECT_TRUE(FHistoriques->DossierEcarte(44));
    s.IdentEleve = Ident<TXiEleve>(FEleve);
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_EQ(Messages(e), QStringList{Inexistant("TXiObjetDossier", 0)});
    EXPECT_EQ(lu.NumeroPersonnel, FPersonnel);
}

TEST_F(NetVieScolaire, TheElementOfAFileIsFoundInTheTableOfItsKind) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* net = Net<TNetElementDossier>(u"ELEMENTDOSSIER");
    ASSERT_NE(net, nullptr);
    const uint32_t dossier = Dossier(CD_Divers, 45000);
    const uint32_t dispense = Dispense();
    struct Cas {
        uint8_t Genre;
        uint32_t Ident;
        uint32_t Numero;
        QStringList Erreurs;
    };
    const Cas cas[] = {
        {GE_Dispense, Ident<TXiDispense>(dispense), dispense, {}},
        {GE_Sanction, 8, 0, {Inexistant("TXiSanction", 8)}},
        {GE_ConvocationVS, 8, 0, {Inexistant("TXiConvocationVieScolaire", 8)}},
        {GE_Absence, 0, 0, {Inexistant("TXiAbsenceEleve", 0)}}, // required
        {7, 8, 0, {}},                                          // beyond the summonses
    };
    for (const Cas& c : cas) {
        TypeNetElementDossier s;
        s.IdentDossier = Ident<TXiDossier>(dossier);
        s.GenreElement = TypeGenreElementDossier(c.Genre);
        s.IdentElement = c.Ident;
        TypeElementDossier lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.NumeroDossier, dossier);
        EXPECT_EQ(lu.NumeroElement, c.Numero) << int(c.Genre);
        EXPECT_EQ(Messages(e), c.Erreurs) << int(c.Genre);
    }
    TypeElementDossier d;
    d.NumeroDossier = dossier;
    d.GenreElement = TypeGenreElementDossier(7);
    d.NumeroElement = dispense;
    TypeNetElementDossier s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.IdentElement, 0u);
}

// Grades files before 20: an element of a file dropped with its student is
// dropped, unless its own element is missing too; an element that is a
// dropped sanction or communication is dropped.
TEST_F(NetVieScolaire, ElementsOfOlderGradesFilesWhoseFileWentWithItsStudent) {
    Instancier(POV_KORVANE, V({15}));
    auto* net = Net<TNetElementDossierKORAvantAmberon>(u"ELEMENTDOSSIER");
    ASSERT_NE(net, nullptr);
    const uint32_t dossier = Dossier(CD_Divers, 45000);
    const uint32_t dispense = Dispense();
    FHistoriques->AjouterDossierEcarte(40);
    FHistoriques->AjouterSanctionEcartee(80);
    FHistoriques->AjouterCommunicationEcartee(81);

    struct Cas {
        const char* Quoi;
        uint32_t IdentDossier;
        uint8_t Genre;
        uint32_t IdentElement;
        bool Abandon;
        uint32_t NumeroDossier, NumeroElement;
        QStringList Erreurs;
    };
    const uint32_t identDossier = Ident<TXiDossier>(dossier), identDispense = Ident<TXiDispense>(dispense);
    const Cas cas[] = {
        {"dropped file, element present", 40, GE_Dispense, identDispense, true, 0, 0, {}},
        {"dropped file, element missing", 40, GE_Dispense, 99, false, 0, 0, {}},
        {"dropped file, dropped sanction", 40, GE_Sanction, 80, true, 0, 0, {}},
        {"file present, dropped communication", identDossier, GE_Communication, 81, true, 0, 0, {}},
        {"file present, sanction not dropped", identDossier, GE_Sanction, 81, false, dossier, 0, {}},
        {"file present, summons not read", identDossier, GE_ConvocationVS, 5, false, dossier, 0, {}},
        {"file missing, element present", 41, GE_Dispense, identDispense, false, 0, dispense, {}},
        {"both present", identDossier, GE_Dispense, identDispense, false, dossier, dispense, {}},
    };
    for (const Cas& c : cas) {
        TypeNetElementDossierKORAvantAmberon s;
        s.IdentDossier = c.IdentDossier;
        s.GenreElement = TypeGenreElementDossier(c.Genre);
        s.IdentElement = c.IdentElement;
        TypeElementDossier lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(bool(Supports<IAbandonLectureArticle>(e)), c.Abandon) << c.Quoi;
        if (c.Abandon)
            continue;
        EXPECT_EQ(Messages(e), c.Erreurs) << c.Quoi;
        EXPECT_EQ(lu.NumeroDossier, c.NumeroDossier) << c.Quoi;
        EXPECT_EQ(lu.NumeroElement, c.NumeroElement) << c.Quoi;
    }
}

TEST_F(NetVieScolaire, AMedicalFileOfAGradesFileBefore12) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetDossierMedicalKORAvant12_0_0>(u"DOSSIERMEDICAL");
    ASSERT_NE(net, nullptr);
    TypeNetDossierMedicalKORAvant12_0_0 s;
    s.Ident = 5;
    s.NomMedecin = QStringLiteral("Dr Lebrun");
    s.NoTelephoneMedecin = QStringLiteral("0102030405");
    s.HospitatlisationAutorise = true;
    // The comments lie in the old text table; a missing one reads empty.
    auto* textes = FBase.GetTableDeClasse<TXiTexte>();
    ASSERT_NE(textes, nullptr);
    TypeTexteKorAvant1200 texte;
    texte.Chaine = QStringLiteral("Asthme : ventoline");
    s.IdentCommentaire = textes->IdentDeNumero(textes->Creer(texte));
    s.IdentCommentaireParent = s.IdentCommentaire + 50;
    TypeDossierMedical lu;
    lu.Commentaire = QStringLiteral("ancien");
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NomMedecin, QStringLiteral("Dr Lebrun"));
    EXPECT_EQ(lu.TelephoneMedecin, QStringLiteral("0102030405"));
    EXPECT_TRUE(lu.HospitatlisationAutorise);
    EXPECT_EQ(lu.Commentaire, QStringLiteral("Asthme : ventoline"));
    EXPECT_TRUE(lu.CommentaireParent.isEmpty());
}

TEST_F(NetVieScolaire, BasesBefore22RenumberTheFileCategoriesOnceRead) {
    const QString nom = QString::fromUtf16(NomConvertisseurCategorieDossierAvant22);
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    EXPECT_FALSE(Convertisseurs().ContainsKey(nom));
    Instancier(POV_AMBERON, V({21, 0, 0, 0}));
    EXPECT_TRUE(Convertisseurs().ContainsKey(nom));

    struct Cas {
        uint8_t Ancienne;
        TypeGenreCategorieDossier Nouvelle;
    };
    const Cas cas[] = {{0, CD_Comportement}, {1, CD_Sante},  {2, CD_Social}, {3, CD_Divers},
                       {4, CD_Stage},        {5, CD_Aucun},  {6, CD_Aucun}, {9, TypeGenreCategorieDossier(9)}};
    std::vector<uint32_t> dossiers;
    for (const Cas& c : cas) {
        EXPECT_EQ(TConvertisseurTypeGenreCategoriePourDossierAMBAvant22::CategorieRenumerotee(
                      TypeGenreCategorieDossier(c.Ancienne)),
                  c.Nouvelle)
            << int(c.Ancienne);
        if (c.Ancienne <= 5)
            dossiers.push_back(Dossier(TypeGenreCategorieDossier(c.Ancienne), 45000 + c.Ancienne));
    }
    IPtr<IErreur> e = Convertisseurs().TraiterPostLecture();
    EXPECT_FALSE(e);
    for (size_t i = 0; i < dossiers.size(); ++i) {
        TypeDossier d;
        FBase.Xi<TXiDossier>().LireArticle(dossiers[i], d);
        EXPECT_EQ(d.GenreCategorieDossier, cas[i].Nouvelle) << i;
    }
}

} // namespace
} // namespace vsm
