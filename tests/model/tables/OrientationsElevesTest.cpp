// The students' orientation lines (one per student, stage and rank, their
// order, the texts of what they name), the opinion and answer texts, and the
// layouts of the orientation statistics list.

#include "model/tables/decl/OrientationsEleves.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_ModeleOrientation.h"
#include "model/tables/TableAmb_Option.h"
#include "model/tables/TableAmb_Orientation.h"
#include "model/tables/TableAmb_OrientationEleve.h"
#include "model/tables/TableAmb_Specialite.h"
#include "model/tables/TableAmb_Zone.h"
#include "model/tables/Type_AvisOrientation.h"
#include "model/tables/Type_ReponseParent.h"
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

TEST(AvisEtReponses, Libelles) {
    const struct {
        int avis;
        const char16_t *long_, *court;
    } avis[] = {{AVO_Aucun, u"Avis non rempli", u""},
                {AVO_Favorable, u"Avis favorable", u"Fav"},
                {AVO_Reserve, u"Avis réservé", u"Rés"},
                {AVO_Defavorable, u"Avis défavorable", u"Déf"},
                {AVO_TresFavorable, u"Avis très favorable", u"t.fav"},
                {5, u"", u""}};
    for (const auto& c : avis) {
        EXPECT_EQ(LibelleAvisOrientation(TypeAvisOrientationConseil(c.avis), true), QString::fromUtf16(c.long_));
        EXPECT_EQ(LibelleAvisOrientation(TypeAvisOrientationConseil(c.avis), false), QString::fromUtf16(c.court));
    }
    const std::pair<int, const char16_t*> reponses[] = {{TRP_Aucune, u"Aucune réponse de la famille"},
                                                        {TRP_Acceptation, u"Orientation acceptée"},
                                                        {TRP_Refus, u"Orientation refusée"},
                                                        {3, u""}};
    for (const auto& [reponse, libelle] : reponses)
        EXPECT_EQ(LibelleReponseParent(TypeReponseParent(reponse)), QString::fromUtf16(libelle)) << reponse;
}

class OrientationsEleves : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    OrientationsEleves() {
        FMartin = FArticles.Eleve(QStringLiteral("Martin"));
        FBernard = FArticles.Eleve(QStringLiteral("Bernard"));
        TypeOrientation o;
        o.Libelle = QStringLiteral("Bac pro");
        FBac = FBase.Xi<TXiOrientation>().Creer(o);
        o.Libelle = QStringLiteral("CAP");
        FCap = FBase.Xi<TXiOrientation>().Creer(o);
    }

    TXiOrientationEleve& T() { return FBase.Xi<TXiOrientationEleve>(); }

    TypeOrientationEleve NouvelleLigne(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre) {
        TypeOrientationEleve l;
        T().InitialiserArticle(l);
        l.NumeroEleve = AEleve;
        l.GenreOrientation = AGenre;
        l.Ordre = AOrdre;
        return l;
    }
    uint32_t Ligne(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre, uint32_t AOrientation = 0,
                   uint32_t ASpecialite = 0, uint32_t AOption = 0) {
        TypeOrientationEleve l = NouvelleLigne(AEleve, AGenre, AOrdre);
        l.NumeroOrientation = AOrientation;
        l.NumeroSpecialite = ASpecialite;
        l.NumeroOption = AOption;
        return T().Creer(l);
    }
    uint32_t Specialite(uint32_t AOrientation, const QString& ALibelle) {
        TypeSpecialite s;
        s.NumeroOrientation = AOrientation;
        s.Libelle = ALibelle;
        return FBase.Xi<TXiSpecialite>().Creer(s);
    }
    uint32_t Option(const QString& A1, const QString& A2 = {}, const QString& A3 = {}) {
        TypeOption o;
        o.Option1 = A1;
        o.Option2 = A2;
        o.Option3 = A3;
        return FBase.Xi<TXiOption>().Creer(o);
    }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FMartin = 0, FBernard = 0, FBac = 0, FCap = 0;
};

TEST_F(OrientationsEleves, UneLigneParEleveEtapeEtRang) {
    const uint32_t l = Ligne(FMartin, CO_DemandeFamilleT2, 1);
    EXPECT_THROW(Ligne(FMartin, CO_DemandeFamilleT2, 1), EExceptionCreationImpossible);
    EXPECT_NE(Ligne(FMartin, CO_DemandeFamilleT3, 1), 0u);
    EXPECT_NE(Ligne(FBernard, CO_DemandeFamilleT2, 1), 0u);
    EXPECT_EQ(T().GetNumeroParEleveGenreOrdre(FMartin, CO_DemandeFamilleT2, 1), l);
    EXPECT_EQ(T().GetNumeroParEleveGenreOrdre(FMartin, CO_DemandeFamilleT2, 2), 0u);

    EXPECT_THROW(Ligne(0, CO_AvisConseil, 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Ligne(FMartin, CO_AvisConseil, 1, 99), EExceptionReferencementInvalide);
    EXPECT_THROW(FBase.TableDeNom("Eleve")->Supprimer(FMartin), EExceptionReferencementArticleSurSuppression);
}

TEST_F(OrientationsEleves, LignesDUnEleveParEtapePuisRang) {
    const uint32_t decision = Ligne(FMartin, CO_DecisionConseil, 1);
    const uint32_t t3r2 = Ligne(FMartin, CO_DemandeFamilleT3, 2);
    const uint32_t t2r2 = Ligne(FMartin, CO_DemandeFamilleT2, 2);
    Ligne(FBernard, CO_DemandeFamilleT2, 1);
    const uint32_t t3r1 = Ligne(FMartin, CO_DemandeFamilleT3, 1);
    const uint32_t t2r1 = Ligne(FMartin, CO_DemandeFamilleT2, 1);
    TCardinalDynArray n;
    T().GetNumerosParNumeroEleve(FMartin, n);
    EXPECT_EQ(Vecteur(n), (V{t2r1, t2r2, t3r1, t3r2, decision}));
}

TEST_F(OrientationsEleves, LignesParArticleDesigne) {
    const uint32_t vente = Specialite(FBac, QStringLiteral("Vente"));
    const uint32_t latin = Option(QStringLiteral("Latin"));
    const uint32_t a = Ligne(FMartin, CO_DemandeFamilleT2, 1, FBac, vente, latin);
    const uint32_t b = Ligne(FBernard, CO_DemandeFamilleT2, 1, FCap);
    const uint32_t c = Ligne(FMartin, CO_DemandeFamilleT2, 2, FBac, vente);
    using Lecture = void (TXiOrientationEleve::*)(uint32_t, TCardinalDynArray&);
    const struct {
        const char* quoi;
        Lecture lire;
        uint32_t numero;
        V lignes;
    } cas[] = {
        {"orientation", &TXiOrientationEleve::GetNumerosParNumeroOrientation, FBac, {a, c}},
        {"sans orientation", &TXiOrientationEleve::GetNumerosParNumeroOrientation, 0, {}},
        {"spécialité", &TXiOrientationEleve::GetNumerosParNumeroSpecialite, vente, {a, c}},
        {"sans spécialité", &TXiOrientationEleve::GetNumerosParNumeroSpecialite, 0, {b}},
        {"option", &TXiOrientationEleve::GetNumerosParNumeroOption, latin, {a}},
        {"sans établissement", &TXiOrientationEleve::GetNumerosParNumeroEtablissement, 0, {a, b, c}},
        {"sans zone", &TXiOrientationEleve::GetNumerosParNumeroZone, 0, {a, b, c}},
    };
    for (const auto& k : cas) {
        TCardinalDynArray n;
        (T().*k.lire)(k.numero, n);
        EXPECT_EQ(Vecteur(n), k.lignes) << k.quoi;
    }
}

TEST_F(OrientationsEleves, TextesDUneLigne) {
    const uint32_t vente = Specialite(FBac, QStringLiteral("Vente"));
    const struct {
        const char16_t *o1, *o2, *o3, *libelle;
    } options[] = {{u"Latin", u"", u"", u"Latin  "}, {u"", u"A", u"B", u" A B"}, {u"x", u"y", u"z", u"x y z"}};
    for (const auto& c : options) {
        const uint32_t option = Option(QString::fromUtf16(c.o1), QString::fromUtf16(c.o2), QString::fromUtf16(c.o3));
        const uint32_t l = Ligne(FMartin, CO_DemandeFamilleT2, option, FBac, vente, option);
        EXPECT_EQ(T().GetLibelleOption(l), QString::fromUtf16(c.libelle));
    }

    TypeZone z;
    z.Libelle = QStringLiteral("Nord");
    const uint32_t zone = FBase.Xi<TXiZone>().Creer(z);
    TypeEtablissement e;
    FBase.Xi<TXiEtablissement>().InitialiserArticle(e);
    e.Nom = QStringLiteral("Lycée Hugo");
    const uint32_t lycee = FBase.Xi<TXiEtablissement>().Creer(e);
    TypeOrientationEleve l = NouvelleLigne(FMartin, CO_AvisConseil, 1);
    l.NumeroOrientation = FCap;
    l.NumeroEtablissement = lycee;
    l.NumeroZone = zone;
    l.Commentaire = QStringLiteral("Motivé");
    l.AvisDetaille = QStringLiteral("Bon dossier");
    l.AvisConseil = AVO_Reserve;
    l.AcceptationDesParents = TRP_Refus;
    const uint32_t pleine = T().Creer(l);
    const uint32_t vide = Ligne(FBernard, CO_AvisConseil, 1);

    EXPECT_EQ(T().GetLibelleOrientation(pleine), QStringLiteral("CAP"));
    EXPECT_EQ(T().GetNomEtablissement(pleine), QStringLiteral("Lycée Hugo"));
    EXPECT_EQ(T().GetLibelleZone(pleine), QStringLiteral("Nord"));
    EXPECT_EQ(T().GetCommentaire(pleine), QStringLiteral("Motivé"));
    EXPECT_EQ(T().GetAvisDetaille(pleine), QStringLiteral("Bon dossier"));
    EXPECT_EQ(T().GetLibelleAvisConseil(pleine, true), QStringLiteral("Avis réservé"));
    EXPECT_EQ(T().GetLibelleAvisConseil(pleine, false), QStringLiteral("Rés"));
    EXPECT_EQ(T().GetLibelleAcceptationDesParents(pleine), QStringLiteral("Orientation refusée"));

    // A line naming nothing, and a line that does not exist.
    for (uint32_t n : {vide, 999u}) {
        EXPECT_EQ(T().GetLibelleOrientation(n), QString()) << n;
        EXPECT_EQ(T().GetLibelleSpecialite(n), QString()) << n;
        EXPECT_EQ(T().GetLibelleOption(n), QString()) << n;
        EXPECT_EQ(T().GetNomEtablissement(n), QString()) << n;
        EXPECT_EQ(T().GetLibelleZone(n), QString()) << n;
    }
    EXPECT_EQ(T().GetLibelleAvisConseil(vide, true), QStringLiteral("Avis non rempli"));
    EXPECT_EQ(T().GetLibelleAvisConseil(vide, false), QString());
    EXPECT_EQ(T().GetLibelleAvisConseil(999, true), QString());
    EXPECT_EQ(T().GetAcceptationDesParents(999), TRP_Aucune);
    EXPECT_EQ(T().GetLibelleAcceptationDesParents(999), QStringLiteral("Aucune réponse de la famille"));
    EXPECT_EQ(T().GetLibelleAcceptationDesParents(0), QString());
}

TEST_F(OrientationsEleves, SpecialiteEtOptionDUnEleveParOrientation) {
    const uint32_t vente = Specialite(FBac, QStringLiteral("Vente"));
    const uint32_t cuisine = Specialite(FBac, QStringLiteral("Cuisine"));
    const uint32_t latin = Option(QStringLiteral("Latin"), QStringLiteral("Grec"), QStringLiteral("Arabe"));
    Ligne(FMartin, CO_DemandeFamilleT2, 1, FBac, vente, latin);
    Ligne(FBernard, CO_DemandeFamilleT2, 1, FBac, cuisine);
    Ligne(FMartin, CO_DemandeFamilleT3, 1, FCap, cuisine);
    EXPECT_EQ(T().GetLibelleSpecialiteDEleve(FBac, FMartin), QStringLiteral("Vente"));
    EXPECT_EQ(T().GetLibelleOptionDEleve(FBac, FMartin), QStringLiteral("Latin Grec Arabe"));
    EXPECT_EQ(T().GetLibelleSpecialiteDEleve(FBac, FBernard), QStringLiteral("Cuisine"));
    EXPECT_EQ(T().GetLibelleOptionDEleve(FBac, FBernard), QString());
    EXPECT_EQ(T().GetLibelleSpecialiteDEleve(FCap, FBernard), QString());

    // The student's last line of the path decides, even without a speciality.
    Ligne(FMartin, CO_DecisionConseil, 1, FBac);
    EXPECT_EQ(T().GetLibelleSpecialiteDEleve(FBac, FMartin), QString());
    EXPECT_EQ(T().GetLibelleOptionDEleve(FBac, FMartin), QString());
}

TEST_F(OrientationsEleves, ListesDeReferenceAuLibelleUnique) {
    TypeAvisOrientation a;
    a.Libelle = QStringLiteral("Favorable");
    EXPECT_NE(FBase.Xi<TXiAvisOrientation>().Creer(a), 0u);
    EXPECT_THROW(FBase.Xi<TXiAvisOrientation>().Creer(a), EExceptionCreationImpossible);
    TypeCommentaireOrientation c;
    c.Libelle = QStringLiteral("Projet réfléchi");
    EXPECT_NE(FBase.Xi<TXiCommentaireOrientation>().Creer(c), 0u);
    EXPECT_THROW(FBase.Xi<TXiCommentaireOrientation>().Creer(c), EExceptionCreationImpossible);
}

class ModelesOrientation : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    TXiModeleOrientation& T() { return FBase.Xi<TXiModeleOrientation>(); }
    TypeModeleOrientation Nouveau(const QString& ALibelle,
                                  TypeOrigineCreationModeleOrientation AOrigine = OCMO_Utilisateur) {
        TypeModeleOrientation m;
        T().InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.OrigineCreation = AOrigine;
        return m;
    }
    // A model showing only the given columns, with the given ranks.
    uint32_t AvecColonnes(std::initializer_list<std::pair<int, uint32_t>> AColonnes) {
        TypeModeleOrientation m = Nouveau(QStringLiteral("M%1").arg(++FCompteur));
        for (bool& v : m.TabVisibleCol)
            v = false;
        for (const auto& [colonne, rang] : AColonnes) {
            m.TabVisibleCol[colonne] = true;
            m.TabRangCol[colonne] = rang;
        }
        return T().Creer(m);
    }
    int FCompteur = 0;
};

TEST_F(ModelesOrientation, ValeursDUnNouveauModele) {
    TypeModeleOrientation m;
    T().InitialiserArticle(m);
    EXPECT_EQ(m.OrigineCreation, OCMO_Utilisateur);
    for (int c = 0; c < NombreColonnesOrientation; ++c) {
        EXPECT_EQ(m.TabRangCol[c], uint32_t(c + 1)) << c;
        EXPECT_TRUE(m.TabVisibleCol[c]) << c;
    }
    const struct {
        int colonne, niveau, largeur;
    } cas[] = {{ColonneOrientationEleve, 0, 50},
               {0, 3, 120},
               {0, 9, 120},
               {1, 9, 112},
               {2, 9, 82},
               {6, 0, 30},
               {11, 2, 80},
               {12, 2, 85},
               {12, 3, 50},
               {14, 2, 50},
               {17, 9, 60},
               {16, 1, 60}};
    for (const auto& c : cas)
        EXPECT_EQ(m.TabLargeurCol[c.colonne * 10 + c.niveau], c.largeur) << c.colonne << "/" << c.niveau;
    EXPECT_EQ(QString::fromUtf16(LibellesColonnesOrientation[ColonneOrientationEleve]), QStringLiteral("Elève"));
}

TEST_F(ModelesOrientation, ModelesPredefinisProteges) {
    const uint32_t standard = T().Creer(Nouveau(QStringLiteral("Standard"), OCMO_Pre_Standard));
    const uint32_t filles = T().Creer(Nouveau(QStringLiteral("Filles/Garçons"), OCMO_Pre_FillesGarcons));
    const uint32_t perso = T().Creer(Nouveau(QStringLiteral("Le mien")));
    EXPECT_THROW(T().Creer(Nouveau(QStringLiteral("Autre"), OCMO_Pre_Standard)), EExceptionCreationImpossible);
    EXPECT_THROW(T().Creer(Nouveau(QStringLiteral("Le mien"))), EExceptionCreationImpossible);
    const struct {
        uint32_t modele;
        bool libre;
    } cas[] = {{standard, false}, {filles, false}, {perso, true}, {999, false}};
    for (const auto& c : cas) {
        EXPECT_EQ(T().EstModifiable(c.modele), c.libre) << c.modele;
        EXPECT_EQ(T().EstSupprimable(c.modele), c.libre) << c.modele;
    }
    EXPECT_EQ(T().GetNumeroParOrigine(OCMO_Pre_FillesGarcons), filles);
    EXPECT_EQ(T().GetNumeroParOrigine(OCMO_Pre_CSP), 0u);
    EXPECT_EQ(T().GetNumeroParOrigine(OCMO_Utilisateur), 0u);
}

TEST_F(ModelesOrientation, OrigineParLibelle) {
    const std::pair<const char16_t*, int> cas[] = {{u"Standard", OCMO_Pre_Standard},
                                                   {u"  standard ", OCMO_Pre_Standard},
                                                   {u"csp", OCMO_Pre_CSP},
                                                   {u" SECTEUR\t", OCMO_Pre_Secteur},
                                                   {u"Etablissement d'origine", OCMO_Utilisateur},
                                                   {u"Filles/Garçons", OCMO_Utilisateur},
                                                   {u"", OCMO_Utilisateur}};
    for (const auto& [libelle, origine] : cas)
        EXPECT_EQ(TXiModeleOrientation::OrigineParLibelle(QString::fromUtf16(libelle)), origine)
            << QString::fromUtf16(libelle).toStdString();
}

TEST_F(ModelesOrientation, RangsDesPremieresColonnes) {
    const uint32_t tout = T().Creer(Nouveau(QStringLiteral("Tout")));
    const struct {
        uint32_t modele;
        std::vector<uint32_t> rangs;
    } cas[] = {
        {tout, {1, 2, 3, 4}},
        {AvecColonnes({{0, 4}, {3, 2}}), {2, 4, 17, 17}},
        {AvecColonnes({{0, 9}, {1, 7}, {2, 5}, {3, 3}, {4, 1}}), {1, 3, 5, 7}},
        {AvecColonnes({{4, 6}, {9, 2}, {1, 8}, {7, 4}}), {2, 4, 6, 8}},
        {AvecColonnes({}), {17, 17, 17, 17}},
        {999, {17, 17, 17, 17}},
    };
    for (const auto& c : cas) {
        uint32_t r1 = 0, r2 = 0, r3 = 0, r4 = 0;
        T().GetRangsPremieresColonnes(c.modele, r1, r2, r3, r4);
        EXPECT_EQ((V{r1, r2, r3, r4}), c.rangs) << c.modele;
    }
}

TEST_F(ModelesOrientation, PositionDeLaColonneEleve) {
    const int eleve = ColonneOrientationEleve;
    // The student column hidden at the rank that fills the places no shown
    // column fills: it is not among the first columns.
    TypeModeleOrientation m = Nouveau(QStringLiteral("Eleve masque"));
    for (bool& v : m.TabVisibleCol)
        v = false;
    m.TabVisibleCol[0] = true;
    m.TabRangCol[0] = 1;
    m.TabRangCol[eleve] = 17;
    const uint32_t masquee = T().Creer(m);
    const struct {
        uint32_t modele;
        int position;
    } cas[] = {
        {AvecColonnes({{eleve, 1}, {0, 2}}), 1},
        {AvecColonnes({{0, 1}, {eleve, 2}, {1, 3}}), 2},
        {AvecColonnes({{0, 1}, {1, 2}, {eleve, 3}}), 3},
        {AvecColonnes({{0, 1}, {1, 2}, {2, 3}, {eleve, 4}}), 0},
        {masquee, 0},
        {AvecColonnes({{0, 1}, {eleve, 17}}), 2},
        {999, 0},
    };
    for (const auto& c : cas) {
        uint32_t r1 = 0, r2 = 0, r3 = 0, r4 = 0;
        T().GetRangsPremieresColonnes(c.modele, r1, r2, r3, r4);
        EXPECT_EQ(T().PositionColonneEleve(c.modele, r1, r2, r3, r4), c.position) << c.modele;
    }
}

} // namespace
} // namespace vsm
