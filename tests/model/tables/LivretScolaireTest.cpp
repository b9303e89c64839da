// The school record booklet: the kinds of teaching and their captions, the
// teachings of a stream (unique per subject group and kind, one per display
// position), their items, the students' evaluations, and the services that
// stand for a subject group and kind in a student's booklet.

#include "model/tables/TableAmb_CorrespondanceLivretScolaire.h"
#include "model/tables/TableAmb_EnseignementLivretScolaire.h"
#include "model/tables/TableAmb_EvaluationLivretScolaire.h"
#include "model/tables/TableAmb_Filiere.h"
#include "model/tables/TableAmb_ItemLivretScolaire.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/Type_GenreEnseignement.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;
std::span<const uint32_t> Vue(const V& A) { return std::span<const uint32_t>(A); }

TEST(GenreEnseignement, LibellesExacts) {
    const std::pair<const char*, TypeGenreEnseignement> connus[] = {
        {"Commun", EnsCommun},
        {"Spécifique commun", EnsSpecifique},
        {"Spécifique optionnel", EnsSpecifiqueOptionnel},
        {"Spécialité", EnsSpecialite},
        {"Facultatif", EnsFacultatif},
        {"LV", EnsLV},
        {"LV spécifique", EnsLvSpecifique},
        {"LV facultative", EnsLVFacultative},
    };
    for (const auto& [libelle, genre] : connus) {
        TypeGenreEnseignement trouve = EnsCommun;
        EXPECT_TRUE(GenreEnseignementDeLibelle(QString::fromUtf8(libelle), trouve)) << libelle;
        EXPECT_EQ(trouve, genre) << libelle;
        EXPECT_EQ(LibelleGenreEnseignement(genre), QString::fromUtf8(libelle));
    }
    for (const char* inconnu : {"lv", "Specialite", "Commun ", "", "LV Spécifique"}) {
        TypeGenreEnseignement trouve = EnsLV;
        EXPECT_FALSE(GenreEnseignementDeLibelle(QString::fromUtf8(inconnu), trouve)) << inconnu;
    }
    EXPECT_TRUE(LibelleGenreEnseignement(TypeGenreEnseignement(8)).isEmpty());
}

class LivretScolaire : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    LivretScolaire() {
        FFiliere = Brut<TypeFiliere>("Filiere");
        FAutreFiliere = Brut<TypeFiliere>("Filiere");
        FLettres = MetaMatiere(QStringLiteral("Lettres"));
        FSciences = MetaMatiere(QStringLiteral("Sciences"));
        FLangues = MetaMatiere(QStringLiteral("Langues"));
        FA = FArticles.Eleve(QStringLiteral("Martin"));
        FB = FArticles.Eleve(QStringLiteral("Bernard"));
        FC = FArticles.Eleve(QStringLiteral("Durand"));
    }
    TXiEnseignementLivretScolaire& Enseignements() { return FBase.Xi<TXiEnseignementLivretScolaire>(); }
    TXiItemLivretScolaire& Items() { return FBase.Xi<TXiItemLivretScolaire>(); }
    TXiEvaluationLivretScolaire& Evaluations() { return FBase.Xi<TXiEvaluationLivretScolaire>(); }
    TXiCorrespondanceLivretScolaire& Correspondances() { return FBase.Xi<TXiCorrespondanceLivretScolaire>(); }

    // An article the test does not look into, added without checks.
    template <class T>
    uint32_t Brut(const char* ATable) {
        T x;
        x.Ident = 100000 + ++FIdents;
        if constexpr (requires { x.LibelleCourt; })
            x.LibelleCourt = QString::number(FIdents);
        return FBase.TableDeNom(ATable)->AjouterArticle(&x);
    }
    uint32_t MetaMatiere(const QString& ALibelle) {
        TypeMetaMatiere m;
        FBase.Xi<TXiMetaMatiere>().InitialiserArticle(m);
        m.Libelle = ALibelle;
        return FBase.Xi<TXiMetaMatiere>().Creer(m);
    }
    uint32_t Enseignement(uint32_t AFiliere, uint32_t AMeta, TypeGenreEnseignement AGenre, int32_t ARang) {
        TypeEnseignementLivretScolaire e;
        Enseignements().InitialiserArticle(e);
        e.NumeroFiliere = AFiliere;
        e.NumeroMetaMatiere = AMeta;
        e.GenreEnseignement = AGenre;
        e.RangAffichage = ARang;
        return Enseignements().Creer(e);
    }
    uint32_t Item(uint32_t AEnseignement, int32_t ARang, const QString& ALibelle) {
        TypeItemLivretScolaire i;
        Items().InitialiserArticle(i);
        i.NumeroEnseignementLivretScolaire = AEnseignement;
        i.RangAffichage = ARang;
        i.Libelle = ALibelle;
        return Items().Creer(i);
    }
    uint32_t Evaluation(uint32_t AEleve, uint32_t AItem, int32_t AValeur) {
        TypeEvaluationLivretScolaire e;
        Evaluations().InitialiserArticle(e);
        e.NumeroEleve = AEleve;
        e.NumeroItemLivretScolaire = AItem;
        e.Evaluation = AValeur;
        return Evaluations().Creer(e);
    }
    uint32_t Correspondance(uint32_t AMeta, TypeGenreEnseignement AGenre, uint32_t AService, uint32_t AEleve) {
        TypeCorrespondanceLivretScolaire c;
        Correspondances().InitialiserArticle(c);
        c.NumeroMetaMatiere = AMeta;
        c.GenreEnseignement = AGenre;
        c.NumeroService = AService;
        c.NumeroEleve = AEleve;
        return Correspondances().Creer(c);
    }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FIdents = 0;
    uint32_t FFiliere = 0, FAutreFiliere = 0, FLettres = 0, FSciences = 0, FLangues = 0, FA = 0, FB = 0, FC = 0;
};

TEST_F(LivretScolaire, EnseignementsUniquesParMatiereGenreEtRang) {
    Enseignement(FFiliere, FLettres, EnsCommun, 1);
    struct Cas {
        const char* Nom;
        uint32_t Filiere, Meta;
        TypeGenreEnseignement Genre;
        int32_t Rang;
    };
    const Cas doublons[] = {{"même matière et genre", FFiliere, FLettres, EnsCommun, 2},
                            {"même genre et rang", FFiliere, FSciences, EnsCommun, 1}};
    for (const Cas& c : doublons)
        EXPECT_THROW(Enseignement(c.Filiere, c.Meta, c.Genre, c.Rang), EExceptionCreationImpossible) << c.Nom;
    const Cas acceptes[] = {{"autre genre au même rang", FFiliere, FLettres, EnsSpecialite, 1},
                            {"autre filière", FAutreFiliere, FLettres, EnsCommun, 1}};
    for (const Cas& c : acceptes)
        EXPECT_NE(Enseignement(c.Filiere, c.Meta, c.Genre, c.Rang), 0u) << c.Nom;
    const Cas invalides[] = {{"sans filière", 0, FSciences, EnsCommun, 5},
                             {"sans matière", FFiliere, 0, EnsCommun, 6},
                             {"filière inexistante", 999, FSciences, EnsCommun, 7}};
    for (const Cas& c : invalides)
        EXPECT_THROW(Enseignement(c.Filiere, c.Meta, c.Genre, c.Rang), EExceptionReferencementInvalide) << c.Nom;
    // A subject group a booklet shows stays.
    EXPECT_THROW(FBase.Xi<TXiMetaMatiere>().Supprimer(FLettres), EExceptionReferencementArticleSurSuppression);
}

TEST_F(LivretScolaire, EnseignementsDUneFiliere) {
    const uint32_t lettresSpe = Enseignement(FFiliere, FLettres, EnsSpecialite, 1);
    const uint32_t sciences = Enseignement(FFiliere, FSciences, EnsCommun, 2);
    const uint32_t lettres = Enseignement(FFiliere, FLettres, EnsCommun, 1);
    const uint32_t langues = Enseignement(FFiliere, FLangues, EnsLV, 1);
    const uint32_t ailleurs = Enseignement(FAutreFiliere, FSciences, EnsSpecialite, 1);

    EXPECT_EQ(Enseignements().GetNumero(FFiliere, FLettres, EnsSpecialite), lettresSpe);
    EXPECT_EQ(Enseignements().GetNumero(FFiliere, FLettres, EnsLV), 0u);
    EXPECT_EQ(Enseignements().GetNumero(FAutreFiliere, FLettres, EnsCommun), 0u);
    struct Cas {
        const char* Nom;
        TCardinalDynArray Trouves;
        V Attendu;
    };
    const Cas cas[] = {
        {"filière, par genre puis rang",
         Enseignements().ListerParFiliere(FFiliere),
         {lettres, sciences, lettresSpe, langues}},
        {"filière et genre, par rang",
         Enseignements().ListerParFiliereEtGenre(FFiliere, EnsCommun),
         {lettres, sciences}},
        {"filière et matière, par genre",
         Enseignements().ListerParFiliereEtMetaMatiere(FFiliere, FLettres),
         {lettres, lettresSpe}},
        {"matière", Enseignements().ListerParMetaMatiere(FSciences), {sciences, ailleurs}},
        {"matières de la filière, croissantes",
         Enseignements().ListerMetaMatieresDeFiliere(FFiliere),
         {FLettres, FSciences, FLangues}},
        {"filière vide", Enseignements().ListerParFiliere(999), {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Vecteur(c.Trouves), c.Attendu) << c.Nom;
    EXPECT_TRUE(Enseignements().EstMetaMatiereUtilisee(FLangues));
    EXPECT_FALSE(Enseignements().EstMetaMatiereUtilisee(999));
    EXPECT_EQ(Enseignements().GetGenreEnseignement(langues), EnsLV);
    EXPECT_EQ(Enseignements().GetGenreEnseignement(999), EnsCommun);

    // The lowest kind of the stream's teachings of that subject group.
    struct Genre {
        const char* Nom;
        uint32_t Meta, Filiere;
        bool Trouve;
        TypeGenreEnseignement Attendu;
    };
    const Genre genres[] = {{"spécialité et commun", FLettres, FFiliere, true, EnsCommun},
                            {"spécialité seule", FSciences, FAutreFiliere, true, EnsSpecialite},
                            {"pas dans cette filière", FLangues, FAutreFiliere, false, EnsCommun}};
    for (const Genre& g : genres) {
        TypeGenreEnseignement genre = EnsLVFacultative;
        EXPECT_EQ(Enseignements().GetGenreDeMetaMatiere(g.Meta, g.Filiere, genre), g.Trouve) << g.Nom;
        EXPECT_EQ(genre, g.Attendu) << g.Nom;
    }
}

TEST_F(LivretScolaire, ItemsEtEvaluations) {
    const uint32_t lettres = Enseignement(FFiliere, FLettres, EnsCommun, 1);
    const uint32_t sciences = Enseignement(FFiliere, FSciences, EnsCommun, 2);
    const uint32_t oral = Item(lettres, 2, QStringLiteral("S'exprimer à l'oral"));
    const uint32_t ecrit = Item(lettres, 1, QStringLiteral("Écrire"));
    const uint32_t raisonner = Item(sciences, 1, QStringLiteral("Raisonner"));
    EXPECT_THROW(Item(lettres, 2, QStringLiteral("Lire")), EExceptionCreationImpossible);
    EXPECT_THROW(Item(0, 3, QStringLiteral("Lire")), EExceptionReferencementInvalide);

    const std::tuple<uint32_t, int32_t, uint32_t, const char*> rangs[] = {{lettres, 1, ecrit, "Écrire"},
                                                                          {lettres, 2, oral, "S'exprimer à l'oral"},
                                                                          {lettres, 3, 0, ""},
                                                                          {sciences, 2, 0, ""},
                                                                          {999, 1, 0, ""}};
    for (const auto& [enseignement, rang, item, libelle] : rangs) {
        EXPECT_EQ(Items().GetNumeroParRang(enseignement, rang), item) << enseignement << " " << rang;
        EXPECT_EQ(Items().GetLibelleParRang(enseignement, rang), QString::fromUtf8(libelle))
            << enseignement << " " << rang;
    }
    EXPECT_EQ(Vecteur(Items().ListerParEnseignement(lettres)), (V{ecrit, oral}));
    EXPECT_EQ(Items().GetNumeroEnseignement(raisonner), sciences);
    EXPECT_EQ(Items().GetNumeroEnseignement(999), 0u);
    EXPECT_THROW(Enseignements().Supprimer(lettres), EExceptionReferencementArticleSurSuppression);

    const uint32_t bRaisonner = Evaluation(FB, raisonner, 3);
    const uint32_t bOral = Evaluation(FB, oral, 4);
    const uint32_t aOral = Evaluation(FA, oral, 2);
    const uint32_t bEcrit = Evaluation(FB, ecrit, -1);
    EXPECT_THROW(Evaluation(FB, oral, 1), EExceptionCreationImpossible);
    EXPECT_THROW(Evaluation(FC, 0, 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Evaluation(0, oral, 1), EExceptionReferencementInvalide);

    EXPECT_EQ(Evaluations().GetNumero(FB, oral), bOral);
    EXPECT_EQ(Evaluations().GetEvaluation(FB, ecrit), -1);
    EXPECT_EQ(Evaluations().GetEvaluation(FA, ecrit), 0);
    EXPECT_EQ(Evaluations().GetEvaluationDeNumero(bRaisonner), 3);
    EXPECT_EQ(Evaluations().GetEvaluationDeNumero(999), 0);
    EXPECT_EQ(Evaluations().GetNumeroItem(aOral), oral);
    EXPECT_EQ(Evaluations().GetNumeroItem(999), 0u);
    // By item number.
    EXPECT_EQ(Vecteur(Evaluations().ListerParEleve(FB)), (V{bOral, bEcrit, bRaisonner}));
    EXPECT_EQ(Vecteur(Evaluations().ListerParItem(oral)), (V{bOral, aOral}));
    EXPECT_TRUE(Evaluations().ListerParEleve(FC).empty());
    EXPECT_THROW(Items().Supprimer(oral), EExceptionReferencementArticleSurSuppression);
}

class CorrespondancesLivret : public LivretScolaire {
protected:
    CorrespondancesLivret() {
        FS1 = Service();
        FS2 = Service();
        FS3 = Service();
    }
    // Services added without checks, told apart by their key.
    uint32_t Service() {
        TypeService s;
        s.Ident = 100000 + ++FIdents;
        s.NumeroMatiere = FIdents;
        return FBase.Xi<TXiService>().AjouterArticle(&s);
    }
    uint32_t FS1 = 0, FS2 = 0, FS3 = 0;
};

TEST_F(CorrespondancesLivret, UniquesSurLeursQuatreValeurs) {
    Correspondance(FLettres, EnsCommun, FS1, FA);
    EXPECT_THROW(Correspondance(FLettres, EnsCommun, FS1, FA), EExceptionCreationImpossible);
    EXPECT_NE(Correspondance(FLettres, EnsSpecialite, FS1, FA), 0u);
    EXPECT_NE(Correspondance(FLettres, EnsCommun, FS2, FA), 0u);
    const std::tuple<uint32_t, uint32_t, uint32_t, const char*> invalides[] = {
        {0, FS1, FB, "sans matière"},
        {FLettres, 0, FB, "sans service"},
        {FLettres, FS1, 0, "sans élève"},
        {FLettres, 999, FB, "service inexistant"}};
    for (const auto& [meta, service, eleve, nom] : invalides)
        EXPECT_THROW(Correspondance(meta, EnsCommun, service, eleve), EExceptionReferencementInvalide) << nom;
    EXPECT_THROW(FBase.TableDeNom("Service")->Supprimer(FS2), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CorrespondancesLivret, Recherches) {
    const uint32_t aLettres1 = Correspondance(FLettres, EnsCommun, FS1, FA);
    const uint32_t bLettres2 = Correspondance(FLettres, EnsCommun, FS2, FB);
    const uint32_t aLettres2 = Correspondance(FLettres, EnsCommun, FS2, FA);
    const uint32_t bLettresSpe = Correspondance(FLettres, EnsSpecialite, FS1, FB);
    const uint32_t aSciences = Correspondance(FSciences, EnsCommun, FS1, FA);
    const uint32_t cLangues = Correspondance(FLangues, EnsLV, FS3, FC);

    EXPECT_EQ(Correspondances().GetNumero(FLettres, EnsCommun, FS2, FA), aLettres2);
    EXPECT_EQ(Correspondances().GetNumero(FLettres, EnsSpecialite, FS2, FA), 0u);
    EXPECT_EQ(Correspondances().GetNumeroMetaMatiere(cLangues), FLangues);
    EXPECT_EQ(Correspondances().GetGenreEnseignement(cLangues), EnsLV);
    EXPECT_EQ(Correspondances().GetNumeroService(cLangues), FS3);
    EXPECT_EQ(Correspondances().GetNumeroEleve(cLangues), FC);
    EXPECT_EQ(Correspondances().GetNumeroMetaMatiere(999), 0u);
    EXPECT_EQ(Correspondances().GetGenreEnseignement(999), EnsCommun);
    EXPECT_EQ(Correspondances().GetNumeroService(999), 0u);
    EXPECT_EQ(Correspondances().GetNumeroEleve(999), 0u);

    struct Cas {
        const char* Nom;
        TCardinalDynArray Trouves;
        V Attendu;
    };
    const Cas cas[] = {
        {"élève", Correspondances().ListerParEleve(FA), {aLettres1, aLettres2, aSciences}},
        {"matière, par élève",
         Correspondances().ListerParMetaMatiere(FLettres),
         {aLettres1, aLettres2, bLettres2, bLettresSpe}},
        {"service, par élève", Correspondances().ListerParService(FS1), {aLettres1, aSciences, bLettresSpe}},
        {"matière et genre, par élève",
         Correspondances().ListerParMetaMatiereEtGenre(FLettres, EnsCommun),
         {aLettres1, aLettres2, bLettres2}},
        {"service et élève", Correspondances().ListerParServiceEtEleve(FS1, FA), {aLettres1, aSciences}},
        {"services de matière et genre, doublons gardés",
         Correspondances().ListerServicesParMetaMatiereEtGenre(FLettres, EnsCommun),
         {FS1, FS2, FS2}},
        {"services d'un élève, croissants", Correspondances().ListerServices(FLettres, EnsCommun, FA), {FS1, FS2}},
        {"élèves d'un service, croissants", Correspondances().ListerEleves(FLettres, EnsCommun, FS2), {FA, FB}},
        {"paires services et élèves",
         Correspondances().ListerParServicesEtEleves(FLettres, EnsCommun, Vue({FS2, FS1, FS3}), Vue({FB, FA, FC})),
         {aLettres1, bLettres2, aLettres2}},
        {"sans services", Correspondances().ListerParServicesEtEleves(FLettres, EnsCommun, Vue({}), Vue({FA})), {}},
        {"sans élèves", Correspondances().ListerParServicesEtEleves(FLettres, EnsCommun, Vue({FS1}), Vue({})), {}},
        {"matière et élèves, union croissante",
         Correspondances().ListerParMetaMatiereEtEleves(FLettres, Vue({FB, FC, FA, FB})),
         {aLettres1, bLettres2, aLettres2, bLettresSpe}},
        {"élève inconnu", Correspondances().ListerParEleve(999), {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Vecteur(c.Trouves), c.Attendu) << c.Nom;

    TypeEnsembleGenresEnseignement genres;
    genres.Ajouter(EnsFacultatif);
    TCardinalDynArray metas{77};
    Correspondances().ListerMetaMatieresDeService(FS1, genres, metas);
    EXPECT_EQ(Vecteur(metas), (V{FLettres, FSciences}));
    TypeEnsembleGenresEnseignement attendus;
    attendus.Ajouter(EnsCommun);
    attendus.Ajouter(EnsSpecialite);
    EXPECT_EQ(genres, attendus);
    Correspondances().ListerMetaMatieresDeService(999, genres, metas);
    EXPECT_TRUE(metas.empty());
    EXPECT_TRUE(genres.EstVide());
}

} // namespace
} // namespace vsm
