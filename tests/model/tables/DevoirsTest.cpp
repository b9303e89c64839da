// Assessments and students' grades: the defaults of a new assessment, its
// lookups and getters of a missing one, the creation stamp kept unique
// within a service (with a clock that does not move), extraction and
// publication; one grade per assessment and student, and the dating of a
// student's grades within a period.

#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/UtilitairesCalculNote.h"

#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseAvecServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

namespace UCN = UtilitairesCalculNote;

std::vector<uint32_t> V(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }
using L = std::vector<uint32_t>;

constexpr TDateTime UneMs = 1.0 / double(MSecsPerDay);

class Devoirs : public ::testing::Test, protected essai::TBaseAvecServices {
protected:
    Devoirs() {
        const uint32_t prof = FArticles.Professeur(QStringLiteral("Dupont"));
        const uint32_t classe = Classe(QStringLiteral("3A"));
        const uint32_t maths = Matiere(QStringLiteral("Maths"));
        FService = Service(GS_Matiere, maths, classe, 0, prof, essai::ServiceRacine);
        FSousService =
            Service(GS_SousMatiere, SousMatiere(maths, QStringLiteral("Algèbre")), classe, 0, prof, FService);
        FAutreService = Service(GS_Matiere, Matiere(QStringLiteral("Anglais")), classe, 0, prof, essai::ServiceRacine);
        FMartin = FArticles.Eleve(QStringLiteral("Martin"));
        FDurand = FArticles.Eleve(QStringLiteral("Durand"));
    }

    TXiDevoir& Table() { return FBase.Xi<TXiDevoir>("Devoir"); }
    TXiNoteDEleve& Notes() { return FBase.Xi<TXiNoteDEleve>("NoteDEleve"); }

    uint32_t Devoir(uint32_t AService, TDateTime ADate, TDateTime ADateCreation = 0) {
        TypeDevoir d;
        Table().InitialiserArticle(d);
        d.NumeroService = AService;
        d.DateDevoir = ADate;
        d.DateCreation = ADateCreation;
        return Table().Creer(d);
    }
    void ModifierDevoir(uint32_t ANumero, const std::function<void(TypeDevoir&)>& AChangement) {
        TypeDevoir d;
        Table().LireArticle(ANumero, d);
        AChangement(d);
        Table().Modifier(ANumero, d);
    }
    uint32_t Note(uint32_t ADevoir, uint32_t AEleve, uint16_t ANote) {
        TypeNoteDEleve n;
        n.NumeroDevoir = ADevoir;
        n.NumeroEleve = AEleve;
        n.Note = ANote;
        return Notes().Creer(n);
    }

    uint32_t FService = 0, FSousService = 0, FAutreService = 0, FMartin = 0, FDurand = 0;
};

const TDateTime Lundi = EncodeDate(2025, 3, 3);

TEST_F(Devoirs, NouveauDevoirEtDevoirAbsent) {
    TypeDevoir a, b;
    Table().InitialiserArticle(a);
    Table().InitialiserArticle(b);
    EXPECT_NE(a.IdentifiantGUID, TGUID{});
    EXPECT_NE(a.IdentifiantGUID, b.IdentifiantGUID);
    EXPECT_EQ(a.Moyenne, 0xFFFE);
    EXPECT_EQ(a.EcartSup, 0);
    EXPECT_EQ(a.EcartInf, 0);
    EXPECT_TRUE(a.EstExtraitListe);
    EXPECT_TRUE(a.EstExtraitPeriode);
    EXPECT_EQ(a.Coefficient, 0);
    EXPECT_EQ(a.Bareme, 0);

    const uint32_t absent = 42;
    EXPECT_EQ(Table().GetCoefficient(absent), 256) << "1.00, not 0";
    EXPECT_EQ(Table().GetBareme(absent), 256);
    EXPECT_EQ(Table().GetNumeroService(absent), 0u);
    EXPECT_EQ(Table().GetNatureDevoir(absent), QString());
    EXPECT_FALSE(Table().GetRamenerSur20(absent));
    const uint32_t d = Devoir(FService, Lundi);
    EXPECT_EQ(Table().GetCoefficient(d), 0) << "the creator sets it";
}

TEST_F(Devoirs, ReglesDuMagasin) {
    EXPECT_THROW(Devoir(0, Lundi), EExceptionReferencementInvalide);
    EXPECT_THROW(Devoir(999, Lundi), EExceptionReferencementInvalide);
    const uint32_t d = Devoir(FService, Lundi);
    TypeDevoir copie;
    Table().LireArticle(d, copie);
    EXPECT_THROW(Table().Creer(copie), EExceptionCreationImpossible) << "same identifier";

    Note(d, FMartin, 0x0C32);
    EXPECT_THROW(Table().Supprimer(d), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(XiServices().Supprimer(FService), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Devoirs, ListesEtQuestions) {
    const uint32_t tard = Devoir(FService, Lundi + 2);
    const uint32_t a = Devoir(FService, Lundi);
    const uint32_t b = Devoir(FService, Lundi);
    Devoir(FAutreService, Lundi);
    TCardinalDynArray n;
    Table().ListerDevoirsDeService(FService, n);
    EXPECT_EQ(V(n), (L{a, b, tard})) << "same day: by number";
    EXPECT_EQ(Table().NombreDevoirsDeService(FService), 3);

    ModifierDevoir(b, [](TypeDevoir& d) { d.ModificationClient = true; });
    Table().ListerParModificationClient(true, n);
    EXPECT_EQ(V(n), L{b});

    // Extraction: both flags together, missing numbers skipped; extracted first in the index.
    const uint32_t liste[] = {tard, 999, a};
    EXPECT_TRUE(Table().ModifierExtraction(liste, false));
    EXPECT_FALSE(Table().Contenu(a)->EstExtraitListe);
    EXPECT_FALSE(Table().Contenu(a)->EstExtraitPeriode);
    EXPECT_TRUE(Table().Contenu(b)->EstExtraitListe);
    const TCardinalDynArray ordre = Table().IndexExtraction()->Numeros();
    EXPECT_EQ(ordre[ordre.Length() - 1], a);
    EXPECT_TRUE(Table().ModifierExtractionDeTous(true));
    EXPECT_TRUE(Table().Contenu(tard)->EstExtraitPeriode);

    // Publication.
    ModifierDevoir(a, [](TypeDevoir& d) {
        d.DatePublication = Lundi + 1;
        d.NatureDevoir = QStringLiteral("APSA");
    });
    ModifierDevoir(b, [](TypeDevoir& d) { d.NatureDevoir = QStringLiteral("apsa"); });
    const struct {
        uint32_t Numero;
        TDateTime Date;
        bool Publie;
    } publication[] = {{999, 0, true}, {999, Lundi, false}, {a, Lundi, false}, {a, Lundi + 1, true}, {a, 0, true}};
    for (const auto& c : publication)
        EXPECT_EQ(Table().EstPublieALaDate(c.Numero, c.Date), c.Publie) << c.Numero << " " << c.Date;
    EXPECT_TRUE(Table().EstDevoirAPSA(a));
    EXPECT_FALSE(Table().EstDevoirAPSA(b));
    EXPECT_FALSE(Table().EstDevoirAPSA(999));
}

TEST_F(Devoirs, ServiceADesDevoirsParSesSousServices) {
    EXPECT_FALSE(Table().ServiceADesDevoirs(FService));
    EXPECT_FALSE(Table().ServiceADesDevoirs(999));
    Devoir(FSousService, Lundi);
    EXPECT_TRUE(Table().ServiceADesDevoirs(FService));
    EXPECT_TRUE(Table().ServiceADesDevoirs(FSousService));
    EXPECT_FALSE(Table().ServiceADesDevoirs(FAutreService));
}

TEST_F(Devoirs, DateDeCreationUniqueDansLeService) {
    // The clock stands still: the stamp must still move on, and the loop end.
    TPorteeHorloge horloge(Lundi + 0.5);
    const TDateTime t = Lundi + 0.5;
    const uint32_t a = Devoir(FService, Lundi, t);
    const uint32_t b = Devoir(FService, Lundi, t + UneMs);
    Devoir(FAutreService, Lundi, t + 2 * UneMs);
    EXPECT_EQ(Table().ChercherParDateCreationEtService(FService, t), a);
    EXPECT_EQ(Table().ChercherParDateCreationEtService(FService, t + 2 * UneMs), 0u);

    TypeDevoir r;
    Table().LireArticle(a, r);
    Table().RendreDateCreationUnique(r, a);
    EXPECT_EQ(r.DateCreation, t) << "its own stamp";

    Table().InitialiserArticle(r);
    r.NumeroService = FService;
    r.DateCreation = t;
    Table().RendreDateCreationUnique(r, 0);
    EXPECT_GT(r.DateCreation, t + UneMs);
    EXPECT_EQ(Table().ChercherParDateCreationEtService(FService, r.DateCreation), 0u);
    const TDateTime libre = r.DateCreation;

    // Another service's stamp is no clash.
    r.NumeroService = FAutreService;
    r.DateCreation = t;
    Table().RendreDateCreationUnique(r, 0);
    EXPECT_EQ(r.DateCreation, t);

    // An article sharing its stamp with a later one (from an older base) is
    // moved on too, even though it is the first holder found.
    ModifierDevoir(b, [t](TypeDevoir& d) { d.DateCreation = t; });
    Table().LireArticle(a, r);
    Table().RendreDateCreationUnique(r, a);
    EXPECT_EQ(r.DateCreation, t + UneMs) << "the clock stands still: one step on";
    EXPECT_LT(r.DateCreation, libre);
}

class NotesDEleve : public Devoirs {};

TEST_F(NotesDEleve, UneNoteParDevoirEtEleve) {
    const uint32_t d1 = Devoir(FService, Lundi);
    const uint32_t d2 = Devoir(FService, Lundi + 1);
    const uint32_t n1 = Note(d1, FDurand, 0x0C32);
    const uint32_t n2 = Note(d1, FMartin, UCN::NoteAbsent);
    const uint32_t n3 = Note(d2, FMartin, 0x0A00);
    EXPECT_THROW(Note(d1, FDurand, 0x0100), EExceptionCreationImpossible);
    EXPECT_THROW(Note(d1, 0, 0x0100), EExceptionReferencementInvalide);
    EXPECT_THROW(Note(0, FDurand, 0x0100), EExceptionReferencementInvalide);
    TypeNoteDEleve deplacee;
    Notes().LireArticle(n3, deplacee);
    deplacee.NumeroDevoir = d1;
    EXPECT_THROW(Notes().Modifier(n3, deplacee), EExceptionModificationImpossible);

    EXPECT_EQ(Notes().ChercherParDevoirEtEleve(d1, FMartin), n2);
    EXPECT_EQ(Notes().ChercherParDevoirEtEleve(d2, FDurand), 0u);
    TCardinalDynArray n;
    Notes().ListerNotesDeDevoir(d1, n);
    EXPECT_EQ(V(n), (L{n2, n1})) << "by student number";
    Notes().ListerElevesDeDevoir(d1, n);
    EXPECT_EQ(V(n), (L{FMartin, FDurand}));
    Notes().GetElevesNotesDeDevoir(d1, n);
    EXPECT_EQ(V(n), L{FDurand}) << "absent left out";
    Notes().ListerNotesDEleve(FMartin, n);
    EXPECT_EQ(V(n), (L{n2, n3}));
    Notes().ListerDevoirsDEleve(FMartin, n);
    EXPECT_EQ(V(n), (L{d1, d2}));
    Notes().GetNotesDEleveDansService(FService, FDurand, n);
    EXPECT_EQ(V(n), L{n1}) << "no grade for the second assessment";

    // A missing grade reads as no grade, its record as all zero.
    EXPECT_EQ(Notes().GetNote(999), 0xFFFE);
    TypeNoteDEleve vide;
    EXPECT_FALSE(Notes().LireArticleSiExiste(999, vide));
    EXPECT_EQ(vide.Note, 0);
    EXPECT_EQ(Notes().GetNumeroDevoir(999), 0u);
    EXPECT_FALSE(Notes().EstNoteNumerique(999));
    EXPECT_FALSE(Notes().EstAbsentOuNonNote(999));
    EXPECT_TRUE(Notes().EstAbsentOuNonNote(n2));
    EXPECT_TRUE(Notes().EstNoteNumerique(n1));
}

TEST_F(NotesDEleve, DatesDansUnePeriode) {
    // Period [Lundi, Lundi + 4], both ends included.
    const TDateTime debut = Lundi, fin = Lundi + 4;
    const struct {
        TDateTime Date;
        uint16_t Note;
        bool Compte;
    } cas[] = {{Lundi - 1, 0x0C00, false},          {Lundi, UCN::NoteNonRendu, true},
               {Lundi + 1, UCN::NoteAbsent, false}, {Lundi + 2, UCN::NoteNonNote, false},
               {Lundi + 3, 0x0800, true},           {Lundi + 4, UCN::NoteDispense, true},
               {Lundi + 5, 0x1000, false}};
    std::vector<uint32_t> notes;
    for (const auto& c : cas) {
        notes.push_back(Note(Devoir(FService, c.Date), FDurand, c.Note));
        TDateTime date;
        EXPECT_EQ(Notes().DateNoteSansAbsenceEntreLesDates(notes.back(), date, debut, fin), c.Compte) << c.Date;
        EXPECT_EQ(date, c.Compte ? c.Date : TXiNoteDEleve::cAucuneDate);
    }
    EXPECT_EQ(Notes().DatePremiereNoteDEleveSansAbsenceEntreLesDates(FDurand, debut, fin), Lundi);
    EXPECT_EQ(Notes().DateDerniereNoteDEleveSansAbsenceEntreLesDates(FDurand, debut, fin), Lundi + 4)
        << "exempt on the last day counts";
    std::vector<TDateTime> dates;
    const uint32_t liste[] = {notes[4], notes[1], notes[4], notes[0]};
    Notes().DatesDesNotesSansAbsenceEntreLesDates(liste, dates, debut, fin);
    EXPECT_EQ(dates, (std::vector<TDateTime>{Lundi + 3, Lundi, Lundi + 3})) << "list order, repeats kept";
    TCardinalDynArray n;
    Notes().ListerNotesDEleveEntreLesDates(FDurand, n, debut, fin);
    EXPECT_EQ(V(n), (L{notes[1], notes[2], notes[3], notes[4], notes[5]}));

    // Only absent in the period: neither a first nor a last grade.
    Note(Devoir(FService, Lundi + 2), FMartin, UCN::NoteAbsent);
    EXPECT_EQ(Notes().DateDerniereNoteDEleveSansAbsenceEntreLesDates(FMartin, debut, fin), 0);
    EXPECT_EQ(Notes().DatePremiereNoteDEleveSansAbsenceEntreLesDates(FMartin, debut, fin), TXiNoteDEleve::cAucuneDate);
    EXPECT_EQ(Notes().DateDernierDevoirDEleveAvant(FMartin, fin), Lundi + 2) << "absences count here";
    EXPECT_EQ(Notes().DateDernierDevoirDEleveAvant(FMartin, Lundi + 1), 0);
    EXPECT_EQ(Notes().DateDernierDevoirDEleveAvant(FDurand, Lundi + 4.5), Lundi + 4);

    // No end date, no list, even for assessments dated 0.
    Note(Devoir(FService, 0), FMartin, 0x0A00);
    Notes().ListerNotesDEleveEntreLesDates(FMartin, n, 0, 0);
    EXPECT_EQ(V(n), L{});
}

} // namespace
} // namespace vsm
