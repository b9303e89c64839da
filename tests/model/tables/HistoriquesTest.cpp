// The averages history and its archived classes, students and teachers: the
// kind fields that choose between the current and the archived tables, the
// year walks in both directions, father and child entries, and the exact and
// tolerant name lookups of the archives.

#include "model/tables/TableAmb_Historique.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/decl/TablesAmb.h"

#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

// The current table under the first kind, the archive under the second.
void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    AAssoc.Declarer(&TypeInfoTypeGenreClasseHistorique, {ABase.Table("Classe"), ABase.Table("ClasseHistorique")});
    AAssoc.Declarer(&TypeInfoTypeGenreEleveHistorique, {ABase.Table("Eleve"), ABase.Table("EleveHistorique")});
    AAssoc.Declarer(&TypeInfoTypeGenreProfesseurHistorique,
                    {ABase.Table("Professeur"), ABase.Table("ProfesseurHistorique")});
}

class Historiques : public ::testing::Test {
protected:
    Historiques() : FArticles(FBase) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>("Niveau").InitialiserArticle(n);
        n.Libelle = QStringLiteral("3EME");
        FNiveau = FBase.Xi<TXiNiveau>("Niveau").Creer(n);
        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        FEleveArchive = EleveArchive(QStringLiteral("Martin"), QStringLiteral("Paul"), EncodeDate(2008, 5, 12));
        FClasse = ClasseArchive(QStringLiteral("3A"));
    }

    TXiHistorique& H() { return FBase.Xi<TXiHistorique>("Historique"); }
    TXiClasseHistorique& Classes() { return FBase.Xi<TXiClasseHistorique>("ClasseHistorique"); }
    TXiEleveHistorique& Eleves() { return FBase.Xi<TXiEleveHistorique>("EleveHistorique"); }
    TXiProfesseurHistorique& Professeurs() { return FBase.Xi<TXiProfesseurHistorique>("ProfesseurHistorique"); }

    uint32_t EleveArchive(const QString& ANom, const QString& APrenom, TDateTime ANaissance) {
        TypeEleveHistorique e;
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.DateDeNaissance = ANaissance;
        return Eleves().Creer(e);
    }
    uint32_t ClasseArchive(const QString& ANom) {
        TypeClasseHistorique c;
        c.Nom = ANom;
        c.NumeroNiveau = FNiveau;
        return Classes().Creer(c);
    }
    uint32_t ProfesseurArchive(const QString& ANom, const QString& APrenom) {
        TypeProfesseurHistorique p;
        p.Nom = ANom;
        p.Prenom = APrenom;
        return Professeurs().Creer(p);
    }
    // An entry of the current student in the archived class.
    TypeHistorique Entree(uint32_t AAnnee, bool AEstPere = true, uint32_t APere = 0) {
        TypeHistorique h;
        H().InitialiserArticle(h);
        h.Annee = AAnnee;
        h.EstPere = AEstPere;
        h.IdentHistoriquePere = APere;
        h.GenreEleveHistorique = EH_Eleve;
        h.NumeroEleve = FEleve;
        h.NumeroNiveau = FNiveau;
        h.GenreClasseHistorique = CH_ClasseHistorique;
        h.NumeroClasse = FClasse;
        return h;
    }
    uint32_t Creer(const TypeHistorique& AEntree) { return H().Creer(AEntree); }
    uint32_t Ident(uint32_t ANumero) { return H().IdentDeNumero(ANumero); }

    essai::TBaseDeclaree FBase{TablesAmb(), {{"TParametresContact", nullptr}}, DeclarerGenres};
    essai::TArticlesMinimaux FArticles;
    uint32_t FNiveau = 0;
    uint32_t FEleve = 0;
    uint32_t FEleveArchive = 0;
    uint32_t FClasse = 0;
};

TEST_F(Historiques, UneEntreeParCleEtLeGenreDistingueLesEleves) {
    const uint32_t courant = Creer(Entree(2020));
    EXPECT_THROW(Creer(Entree(2020)), EExceptionCreationImpossible);

    // The same number under the archived kind is another student.
    ASSERT_EQ(FEleve, FEleveArchive);
    TypeHistorique archive = Entree(2020);
    archive.GenreEleveHistorique = EH_EleveHistorique;
    const uint32_t archivee = Creer(archive);
    EXPECT_NE(courant, archivee);
    EXPECT_EQ(H().ChercherHistorique(2020, FNiveau, EH_EleveHistorique, FEleveArchive, 0, 0, PH_Professeur, 0,
                                     CH_ClasseHistorique, FClasse),
              archivee);
    EXPECT_EQ(
        H().ChercherHistorique(2020, FNiveau, EH_Eleve, FEleve, 0, 0, PH_Professeur, 0, CH_ClasseHistorique, FClasse),
        courant);
    EXPECT_EQ(
        H().ChercherHistorique(2021, FNiveau, EH_Eleve, FEleve, 0, 0, PH_Professeur, 0, CH_ClasseHistorique, FClasse),
        0u);
}

TEST_F(Historiques, LesReferencesSuiventLeGenre) {
    struct Cas {
        const char* nom;
        void (*changer)(TypeHistorique&, uint32_t AAbsent);
    };
    const Cas cas[] = {
        {"élève 0", [](TypeHistorique& h, uint32_t) { h.NumeroEleve = 0; }},
        {"élève archivé absent",
         [](TypeHistorique& h, uint32_t a) {
             h.GenreEleveHistorique = EH_EleveHistorique;
             h.NumeroEleve = a;
         }},
        {"classe courante absente", [](TypeHistorique& h, uint32_t) { h.GenreClasseHistorique = CH_Classe; }},
        {"professeur archivé absent",
         [](TypeHistorique& h, uint32_t a) {
             h.GenreProfesseurHistorique = PH_ProfesseurHistorique;
             h.NumeroProfesseur = a;
         }},
        {"père absent", [](TypeHistorique& h, uint32_t a) { h.IdentHistoriquePere = a; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TypeHistorique h = Entree(2020);
        c.changer(h, 99);
        EXPECT_THROW(Creer(h), EExceptionReferencementInvalide);
    }
    // Teacher and class may be left empty.
    TypeHistorique sansClasse = Entree(2020);
    sansClasse.NumeroClasse = 0;
    EXPECT_NE(Creer(sansClasse), 0u);
}

TEST_F(Historiques, AnneesDansLesDeuxSens) {
    const uint32_t a2019 = Creer(Entree(2019));
    const uint32_t a2021 = Creer(Entree(2021));
    const uint32_t a2020 = Creer(Entree(2020));
    TypeHistorique f = Entree(2020, false, Ident(a2020));
    f.NumeroMatiere = 0;
    f.NumeroMetaMatiere = 0;
    f.Occurrence = 1;
    f.GenreProfesseurHistorique = PH_ProfesseurHistorique;
    f.NumeroProfesseur = ProfesseurArchive(QStringLiteral("Durand"), QStringLiteral("Anne"));
    const uint32_t fils = Creer(f);

    TCardinalDynArray n;
    H().GetNumerosHistoriquesDEleveEtAnnee(EH_Eleve, FEleve, -1, false, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a2021, a2020, a2019}));
    H().GetNumerosHistoriquesDeClasseEtAnnee(CH_ClasseHistorique, FClasse, -1, false, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a2019, a2020, a2021}));

    H().GetNumerosHistoriquesDEleveEtAnnee(EH_Eleve, FEleve, 2020, true, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a2020, fils}));
    H().GetNumerosHistoriquesDeClasseEtAnnee(CH_ClasseHistorique, FClasse, 2020, false, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a2020}));
    // The archived student of the same number has no entry.
    H().GetNumerosHistoriquesDEleveEtAnnee(EH_EleveHistorique, FEleve, -1, true, n);
    EXPECT_TRUE(n.empty());

    // The key index: year first; the archived teacher's entry sorts before the current one's.
    H().GetNumerosHistoriquesDeLAnnee(-1, true, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a2019, fils, a2020, a2021}));
    H().GetNumerosHistoriquesDeLAnnee(2020, false, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a2020}));
    H().GetNumerosHistoriquesDeNiveauEtAnnee(FNiveau, 2021, true, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a2021}));
    H().GetNumerosHistoriquesDeNiveauEtAnnee(FNiveau + 1, -1, true, n);
    EXPECT_TRUE(n.empty());

    TypeEnsembleCardinal annees;
    H().GetAnneesDeClasse(CH_ClasseHistorique, FClasse, annees);
    EXPECT_TRUE(annees.IsEqual({2019, 2020, 2021}));
}

TEST_F(Historiques, AnneesDeClasseSansFils) {
    const uint32_t pere = Creer(Entree(2018));
    TypeHistorique f = Entree(2017, false, Ident(pere));
    Creer(f);
    TypeEnsembleCardinal annees;
    H().GetAnneesDeClasse(CH_ClasseHistorique, FClasse, annees);
    EXPECT_TRUE(annees.IsEqual({2018}));
}

TEST_F(Historiques, FilsDansLOrdreDesIdents) {
    const uint32_t pere = Creer(Entree(2020));
    TypeHistorique f = Entree(2020, false, Ident(pere));
    f.NumeroMatiere = 0;
    f.Occurrence = 2;
    f.NumeroClasse = 0;
    const uint32_t fils1 = Creer(f);
    f.GenreEleveHistorique = EH_EleveHistorique;
    const uint32_t fils2 = Creer(f);
    Creer(Entree(2021)); // another father, no child

    TCardinalDynArray n;
    H().GetNumerosHistoriquesFils(pere, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{fils1, fils2}));
    H().GetNumerosHistoriquesFils(fils1, n);
    EXPECT_TRUE(n.empty());
    EXPECT_THROW(H().GetNumerosHistoriquesFils(999, n), EExceptionArticleInexistant);

    // The father cannot go while its children point at it.
    EXPECT_THROW(H().Supprimer(pere), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Historiques, EleveEtMatiereArchiveDAbord) {
    const uint32_t courant = Creer(Entree(2020));
    TypeHistorique a = Entree(2020);
    a.GenreEleveHistorique = EH_EleveHistorique;
    const uint32_t archive = Creer(a);
    Creer(Entree(2019));

    TCardinalDynArray n;
    H().GetNumerosHistoriquesDEleveEtMatiere(2020, FNiveau, FEleve, 0, 0, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{archive, courant}));
}

TEST_F(Historiques, ArchivesUniques) {
    // Names compared without regard to case.
    EXPECT_THROW(ClasseArchive(QStringLiteral("3a")), EExceptionCreationImpossible);
    EXPECT_THROW(EleveArchive(QStringLiteral("MARTIN"), QStringLiteral("paul"), EncodeDate(2008, 5, 12)),
                 EExceptionCreationImpossible);
    EXPECT_NE(EleveArchive(QStringLiteral("Martin"), QStringLiteral("Paul"), EncodeDate(2009, 5, 12)), 0u);
    ProfesseurArchive(QStringLiteral("Durand"), QStringLiteral("Anne"));
    EXPECT_THROW(ProfesseurArchive(QStringLiteral("DURAND"), QStringLiteral("anne")), EExceptionCreationImpossible);

    // An archived class needs a level.
    TypeClasseHistorique c;
    c.Nom = QStringLiteral("4B");
    EXPECT_THROW(Classes().Creer(c), EExceptionReferencementInvalide);

    EXPECT_EQ(
        Eleves().ChercherEleveHistorique(QStringLiteral("martin"), QStringLiteral("PAUL"), EncodeDate(2008, 5, 12)),
        FEleveArchive);
    EXPECT_EQ(Eleves().ChercherEleveHistorique(QStringLiteral("Martin"), QStringLiteral("Paul"), 0), 0u);
    TCardinalDynArray n;
    Classes().GetNumerosDuNiveau(FNiveau, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{FClasse}));
}

TEST_F(Historiques, RechercheTolerante) {
    const uint32_t classe = ClasseArchive(QStringLiteral("Télécom"));
    const uint32_t prof = ProfesseurArchive(QStringLiteral("Dupré"), QStringLiteral("Hélène"));

    struct Cas {
        QString nom, prenom;
        bool tolerant;
        uint32_t attendu;
    };
    const Cas profs[] = {
        {QStringLiteral("dupré"), QStringLiteral("HÉLÈNE"), false, prof},
        {QStringLiteral("Dupre"), QStringLiteral("Helene"), false, 0},
        {QStringLiteral("DUPRE"), QStringLiteral("helene"), true, prof},
        {QStringLiteral("Dupre"), QStringLiteral("Helen"), true, 0},
    };
    for (const Cas& c : profs) {
        SCOPED_TRACE(QString(c.nom + u' ' + c.prenom).toStdString());
        EXPECT_EQ(Professeurs().ChercherProfesseurHistoriqueParNom(c.nom, c.prenom, c.tolerant), c.attendu);
    }
    EXPECT_EQ(Classes().ChercherClasseHistoriqueParNom(QStringLiteral("TELECOM"), false), 0u);
    EXPECT_EQ(Classes().ChercherClasseHistoriqueParNom(QStringLiteral("TELECOM"), true), classe);
    EXPECT_EQ(Classes().ChercherClasseHistoriqueParNom(QStringLiteral("télécom"), false), classe);
    // No trimming.
    EXPECT_EQ(Classes().ChercherClasseHistoriqueParNom(QStringLiteral(" Telecom"), true), 0u);
}

} // namespace
} // namespace vsm
