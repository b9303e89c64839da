// Students and their guardians (legal ranks held once per student, their
// order, the documents a guardian receives, dates of leaving the school, SMS
// reachability), kinships, families and sub-families with the kind of each
// filed element, and the families of ready-made appreciations with their
// tolerant lookups.

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Famille.h"
#include "model/tables/TableAmb_LienParente.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationEleveResponsable.h"
#include "model/tables/TableAmb_RelationFamille.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

constexpr TDateTime Rentree = 46000;

class Familles : public ::testing::Test {
protected:
    Familles()
        : FBase(TablesAmb(), {{"TParametresContact", nullptr}},
                [](essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
                    // As the school base must declare it.
                    AAssoc.Declarer(&TypeInfoTypeGenreFamille,
                                    {nullptr, ABase.Table("Classe"), ABase.Table("Eleve"), ABase.Table("Matiere"),
                                     ABase.Table("Professeur"), ABase.Table("Groupe"), ABase.Table("Salle"),
                                     ABase.Table("Cours")});
                }) {}

    TXiRelationEleveResponsable& R() { return FBase.Xi<TXiRelationEleveResponsable>("RelationEleveResponsable"); }
    TXiLienParente& Liens() { return FBase.Xi<TXiLienParente>("LienParente"); }
    TXiFamille& F() { return FBase.Xi<TXiFamille>("Famille"); }
    TXiSousFamille& SF() { return FBase.Xi<TXiSousFamille>("SousFamille"); }
    TXiRelationFamille& RF() { return FBase.Xi<TXiRelationFamille>("RelationFamille"); }
    TXiFamilleGenerique& FG() { return FBase.Xi<TXiFamilleGenerique>("FamilleGenerique"); }

    // Students, guardians and other resources as they stand in their tables.
    template <class T>
    uint32_t Brut(const char* ATable, T AArticle = {}) {
        AArticle.Ident = ++FIdents;
        const uint32_t n = FBase.Table(ATable)->AjouterArticle(&AArticle);
        EXPECT_NE(n, 0u) << ATable; // refused by one of its indexes
        return n;
    }
    uint32_t Eleve(TDateTime ASortie = 0) {
        TypeEleve e;
        e.Nom = QString::number(FIdents);
        e.DateSortieEtablissement = ASortie;
        return Brut("Eleve", e);
    }
    // A guardian with coordinates allowing SMS (or not) to that mobile number.
    uint32_t Responsable(bool ASMSAutorise = false, const QString& APortable = {}) {
        TypeCoordonnees c;
        c.SMSAutorise = ASMSAutorise;
        c.TelephonePortable.Numero = APortable;
        TypeResponsable r;
        FBase.Xi<TXiResponsable>("Responsable").InitialiserArticle(r);
        r.Nom = QString::number(FIdents);
        r.NumeroCoordonnees = Brut("Coordonnees", c);
        return Brut("Responsable", r);
    }
    TypeRelationEleveResponsable Nouvelle(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
        TypeRelationEleveResponsable r;
        R().InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.NumeroResponsable = AResponsable;
        r.ResponsableLegal = ARang;
        return r;
    }
    uint32_t Relation(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang, bool AInfosEleve = false,
                      bool AEspaceParents = false) {
        TypeRelationEleveResponsable r = Nouvelle(AEleve, AResponsable, ARang);
        r.DestinataireInfosEleve = AInfosEleve;
        r.AccesEspaceParents = AEspaceParents;
        return R().Creer(r);
    }
    uint32_t Lien(const QString& ALibelle) {
        TypeLienParente l;
        l.LibelleLong = ALibelle;
        return Liens().Creer(l);
    }
    uint32_t Famille(const QString& ANom, uint8_t AGenres) {
        TypeFamille f;
        f.Nom = ANom;
        f.GenresFamille = AGenres;
        return F().Creer(f);
    }
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom) {
        TypeSousFamille s;
        s.NumeroFamille = AFamille;
        s.Nom = ANom;
        return SF().Creer(s);
    }
    uint32_t Classement(uint32_t ASousFamille, uint32_t AElement, TypeGenreFamille AGenre) {
        TypeRelationFamille r;
        r.NumeroFamille = SF().GetNumeroFamille(ASousFamille);
        r.NumeroSousFamille = ASousFamille;
        r.NumeroElement = AElement;
        r.GenreFamilleElement = AGenre;
        return RF().Creer(r);
    }
    uint32_t FamilleGenerique(TypeGenreFamilleGenerique AGenre, const QString& ALibelle, uint32_t AProfesseur = 0) {
        TypeFamilleGenerique f;
        f.Genre = AGenre;
        f.Libelle = ALibelle;
        f.NumeroProfesseur = AProfesseur;
        return FG().Creer(f);
    }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 0;
};

// --- Students and guardians

TEST_F(Familles, RangsLegauxUniquesParEleve) {
    const uint32_t eleve = Eleve();
    const uint32_t autre = Eleve();
    const uint32_t a = Responsable(), b = Responsable(), c = Responsable(), d = Responsable();
    const uint32_t ra = Relation(eleve, a, 0);
    const uint32_t rb = Relation(eleve, b, 2);
    const uint32_t rc = Relation(eleve, c, 1);
    const uint32_t rd = Relation(eleve, d, 0);
    // Another student may have the same guardian at the same rank.
    Relation(autre, c, 1);

    EXPECT_EQ(Vecteur(R().ListerParEleve(eleve)), (std::vector<uint32_t>{ra, rd, rc, rb}));
    EXPECT_EQ(Vecteur(R().ResponsablesDEleveParLegalite(eleve, FiltreResponsablesLegaux)),
              (std::vector<uint32_t>{c, b}));
    EXPECT_EQ(R().NumeroResponsableLegal1(eleve), c);
    EXPECT_EQ(R().NumeroResponsableLegal2(eleve), b);
    EXPECT_EQ(R().RelationDuResponsableLegal(eleve, 0), 0u);
    EXPECT_TRUE(R().ADeuxResponsablesLegaux(eleve));
    EXPECT_FALSE(R().ADeuxResponsablesLegaux(autre));
    EXPECT_TRUE(R().AUnResponsableLegal(autre));

    // Rank 1 again, or the same pair again, is refused and leaves the table as it was.
    const uint32_t e = Responsable();
    EXPECT_THROW(Relation(eleve, e, 1), EExceptionCreationImpossible);
    EXPECT_THROW(Relation(eleve, a, 0), EExceptionCreationImpossible);
    EXPECT_EQ(R().NombreArticles(), 5u);
    // Moving a rank-0 guardian to rank 2 is refused while B holds it; freeing it first works.
    TypeRelationEleveResponsable r;
    R().LireArticle(ra, r);
    r.ResponsableLegal = 2;
    EXPECT_THROW(R().Modifier(ra, r), EExceptionModificationImpossible);
    TypeRelationEleveResponsable rB;
    R().LireArticle(rb, rB);
    rB.ResponsableLegal = 0;
    R().Modifier(rb, rB);
    R().Modifier(ra, r);
    EXPECT_EQ(R().NumeroResponsableLegal2(eleve), a);
}

TEST_F(Familles, FiltresDeLegalite) {
    const uint32_t eleve = Eleve();
    const uint32_t a = Responsable(), b = Responsable(), c = Responsable();
    Relation(eleve, a, 0);
    Relation(eleve, b, 1);
    Relation(eleve, c, 2);
    const struct {
        uint32_t Filtre;
        std::vector<uint32_t> Attendus;
    } cas[] = {{0, {a}}, {1, {b}}, {2, {c}}, {3, {b, c}}, {4, {}}, {99, {}}};
    for (const auto& k : cas)
        EXPECT_EQ(Vecteur(R().ResponsablesDEleveParLegalite(eleve, k.Filtre)), k.Attendus) << k.Filtre;
    EXPECT_EQ(Vecteur(R().ResponsablesDEleveDeRang(eleve, 0)), std::vector<uint32_t>{a});
    EXPECT_EQ(Vecteur(R().ElevesDontResponsableLegal(a)), std::vector<uint32_t>{});
    EXPECT_EQ(Vecteur(R().ElevesDontResponsableLegal(c)), std::vector<uint32_t>{eleve});
}

TEST_F(Familles, ReferencesDesRelations) {
    const uint32_t eleve = Eleve();
    const uint32_t a = Responsable();
    EXPECT_THROW(Relation(0, a, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(eleve, 0, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(eleve, a + 50, 0), EExceptionReferencementInvalide);
    TypeRelationEleveResponsable r = Nouvelle(eleve, a, 0);
    r.NumeroLienParente = 77;
    EXPECT_THROW(R().Creer(r), EExceptionReferencementInvalide);
    r.NumeroLienParente = Lien(QStringLiteral("Père"));
    const uint32_t n = R().Creer(r);
    EXPECT_EQ(Vecteur(R().ListerParLienParente(r.NumeroLienParente)), std::vector<uint32_t>{n});
    // A kinship, a student or a guardian still named cannot go.
    EXPECT_THROW(Liens().Supprimer(r.NumeroLienParente), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Table("Responsable")->Supprimer(a), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Familles, ElevesEtResponsablesALaDate) {
    const uint32_t present = Eleve();
    const uint32_t parti = Eleve(Rentree - 10);
    const uint32_t partiraPlusTard = Eleve(Rentree + 10);
    const uint32_t seul = Responsable(); // only the student who left
    const uint32_t deux = Responsable(); // the one who left and the one still here
    const uint32_t tard = Responsable(); // a student leaving later
    const uint32_t sansEleve = Responsable();
    Relation(parti, seul, 1);
    Relation(parti, deux, 0, false, true);
    Relation(present, deux, 1, false, false);
    Relation(partiraPlusTard, tard, 1, false, true);

    EXPECT_FALSE(R().ResponsableAEleveInscritALaDate(seul, Rentree));
    EXPECT_TRUE(R().ResponsableAEleveInscritALaDate(seul, Rentree - 10)); // leaving that day still counts
    EXPECT_TRUE(R().ResponsableAEleveInscritALaDate(deux, Rentree));
    EXPECT_FALSE(R().ResponsableAEleveInscritALaDate(sansEleve, Rentree));
    EXPECT_EQ(R().NombreResponsablesAvecEleveALaDate(Rentree), 2u);
    EXPECT_EQ(R().NombreResponsablesSansEleve(), 1u);

    EXPECT_EQ(Vecteur(R().ElevesDuResponsable(deux)), (std::vector<uint32_t>{present, parti}));
    EXPECT_EQ(R().NombreElevesDuResponsable(deux), 2u);
    EXPECT_EQ(Vecteur(R().ElevesDuResponsableALaDate(deux, false, Rentree)), std::vector<uint32_t>{present});
    EXPECT_EQ(Vecteur(R().ElevesDuResponsableALaDate(deux, true, Rentree)), std::vector<uint32_t>{});
    EXPECT_EQ(Vecteur(R().ElevesDuResponsableALaDate(tard, true, Rentree)), std::vector<uint32_t>{partiraPlusTard});
    EXPECT_TRUE(R().AAccesEspaceParentsPour(deux, parti));
    EXPECT_FALSE(R().AAccesEspaceParentsPour(deux, present));
    EXPECT_FALSE(R().AAccesEspaceParentsPour(seul, present)); // no relation
}

TEST_F(Familles, DestinatairesEtJoignabiliteParSMS) {
    const uint32_t eleve = Eleve();
    const uint32_t frere = Eleve();
    const uint32_t joignableSansInfos = Responsable(true, QStringLiteral("0612345678"));
    const uint32_t sansSMS = Responsable(false, QStringLiteral("0612345678"));
    const uint32_t numeroBlanc = Responsable(true, QStringLiteral("   "));
    Relation(eleve, joignableSansInfos, 1, false);
    Relation(eleve, sansSMS, 2, true);
    Relation(eleve, numeroBlanc, 0, true);
    EXPECT_TRUE(R().AucunResponsableJoignableParSMS(eleve));
    EXPECT_TRUE(R().AucunResponsableJoignableParSMS(Eleve())); // no guardian at all

    const uint32_t joignable = Responsable(true, QStringLiteral(" 0698765432 "));
    Relation(frere, joignable, 1, true);
    Relation(eleve, joignable, 0, true);
    EXPECT_FALSE(R().AucunResponsableJoignableParSMS(eleve));

    EXPECT_EQ(Vecteur(R().DestinatairesInfosEleve(eleve)), (std::vector<uint32_t>{sansSMS, numeroBlanc, joignable}));
    const uint32_t eleves[] = {eleve, frere};
    EXPECT_EQ(Vecteur(R().DestinatairesInfosEleves(eleves)), (std::vector<uint32_t>{sansSMS, numeroBlanc, joignable}));
    EXPECT_TRUE(R().EstDestinataireInfosElevePour(joignable, frere));
    EXPECT_FALSE(R().EstDestinataireInfosElevePour(joignableSansInfos, eleve));
    EXPECT_FALSE(R().ExisteRelation(frere, sansSMS));
}

TEST_F(Familles, LiensDeParente) {
    const uint32_t pere = Lien(QStringLiteral("Père"));
    const uint32_t mere = Lien(QStringLiteral("Mère"));
    EXPECT_THROW(Lien(QStringLiteral("Père")), EExceptionCreationImpossible);
    EXPECT_EQ(Liens().ChercherParLibelleLong(QStringLiteral("Mère")), mere);
    EXPECT_EQ(Liens().ChercherParLibelleLong(QStringLiteral("Mere")), 0u);
    EXPECT_EQ(Liens().RechercherParLibelleLong(QStringLiteral("Mere"), false), 0u);
    EXPECT_EQ(Liens().RechercherParLibelleLong(QStringLiteral(" mere "), true), mere);
    EXPECT_EQ(Liens().RechercherParLibelleLong(QStringLiteral("pere"), true), pere);
    EXPECT_EQ(Liens().GetLibelleLong(pere), QStringLiteral("Père"));
    EXPECT_EQ(Liens().GetLibelleLong(99), QString());
    // Only the first entry at or after the ASCII form is looked at: a link
    // filed between them hides the accented one (a hyphen only breaks ties,
    // so "Pe-re" sorts right after "pere" and before "Père").
    Lien(QStringLiteral("Pe-re"));
    EXPECT_EQ(Liens().RechercherParLibelleLong(QStringLiteral("pere"), true), 0u);
    EXPECT_EQ(Liens().RechercherParLibelleLong(QStringLiteral("mere"), true), mere);
}

// --- Families

TEST_F(Familles, FamillesEtGenres) {
    const uint8_t classesEtEleves = (1u << FAM_Classe) | (1u << FAM_Eleve);
    const uint32_t niveaux = Famille(QStringLiteral("Niveaux"), classesEtEleves);
    const uint32_t aides = Famille(QStringLiteral("Aides"), 1u << FAM_Eleve);
    Famille(QStringLiteral("Bâtiments"), 1u << FAM_Salle);
    EXPECT_THROW(Famille(QStringLiteral("Niveaux"), 0), EExceptionCreationImpossible);
    EXPECT_EQ(F().ChercherParNom(QStringLiteral("Aides")), aides);
    EXPECT_EQ(F().ChercherParNom(QStringLiteral("Autres")), 0u);
    EXPECT_EQ(F().GetGenresFamille(niveaux), classesEtEleves);
    EXPECT_EQ(F().GetGenresFamille(99), GenresFamilleAucun);
    EXPECT_EQ(Vecteur(F().ListerDuGenre(FAM_Eleve)), (std::vector<uint32_t>{aides, niveaux}));
    EXPECT_EQ(Vecteur(F().ListerDuGenre(FAM_Cours)), std::vector<uint32_t>{});
    EXPECT_EQ(Vecteur(F().ListerDuGenre(TypeGenreFamille(FAM_Cours + 1))), std::vector<uint32_t>{});
}

TEST_F(Familles, SousFamillesEtClassements) {
    const uint32_t niveaux = Famille(QStringLiteral("Niveaux"), (1u << FAM_Classe) | (1u << FAM_Eleve));
    const uint32_t autre = Famille(QStringLiteral("Autre"), 1u << FAM_Eleve);
    const uint32_t sixiemes = SousFamille(niveaux, QStringLiteral("Sixièmes"));
    const uint32_t cinquiemes = SousFamille(niveaux, QStringLiteral("Cinquièmes"));
    const uint32_t divers = SousFamille(autre, QStringLiteral("Sixièmes")); // same name, other family
    EXPECT_THROW(SousFamille(niveaux, QStringLiteral("Sixièmes")), EExceptionCreationImpossible);
    EXPECT_EQ(Vecteur(SF().ListerParFamille(niveaux)), (std::vector<uint32_t>{cinquiemes, sixiemes}));
    EXPECT_EQ(SF().GetNom(99), QString());
    EXPECT_EQ(SF().GetNumeroFamille(divers), autre);

    TypeClasse c;
    c.Nom = QStringLiteral("6A");
    const uint32_t classe = Brut("Classe", c);
    const uint32_t eleve = Eleve();
    ASSERT_EQ(classe, eleve); // the same number in two tables: the kind tells them apart
    const uint32_t r1 = Classement(sixiemes, classe, FAM_Classe);
    const uint32_t r2 = Classement(sixiemes, eleve, FAM_Eleve);
    const uint32_t r3 = Classement(divers, eleve, FAM_Eleve);
    const uint32_t r4 = Classement(cinquiemes, eleve, FAM_Eleve);
    EXPECT_THROW(Classement(sixiemes, eleve, FAM_Eleve), EExceptionCreationImpossible);
    // The element must exist in the table of its kind.
    EXPECT_THROW(Classement(sixiemes, 500, FAM_Classe), EExceptionReferencementInvalide);
    EXPECT_THROW(Classement(sixiemes, 0, FAM_Eleve), EExceptionReferencementInvalide);

    EXPECT_EQ(RF().NumeroRelation(sixiemes, eleve, FAM_Eleve), r2);
    EXPECT_EQ(RF().NumeroRelation(sixiemes, eleve, FAM_Classe), r1);
    EXPECT_EQ(RF().NumeroRelation(sixiemes, eleve, FAM_Matiere), 0u);
    EXPECT_EQ(Vecteur(RF().ListerParElement(eleve, FAM_Eleve)), (std::vector<uint32_t>{r2, r3, r4}));
    EXPECT_EQ(Vecteur(RF().ListerParFamille(niveaux)), (std::vector<uint32_t>{r1, r2, r4}));
    EXPECT_EQ(Vecteur(RF().ElementsDeSousFamille(sixiemes, FAM_Eleve)), std::vector<uint32_t>{eleve});
    EXPECT_EQ(Vecteur(RF().RelationsDeFamilleDuGenre(niveaux, FAM_Eleve)), (std::vector<uint32_t>{r2, r4}));
    EXPECT_EQ(Vecteur(RF().RelationsDeLElementDansFamille(niveaux, eleve, FAM_Eleve)), (std::vector<uint32_t>{r2, r4}));
    EXPECT_EQ(RF().RelationDeLElementDansFamille(autre, eleve, FAM_Eleve), r3);
    EXPECT_EQ(RF().RelationDeLElementDansFamille(autre, classe, FAM_Classe), 0u);
    EXPECT_EQ(RF().GetNomSousFamille(r3), QStringLiteral("Sixièmes"));
    EXPECT_EQ(RF().GetNomSousFamille(99), QString());
    EXPECT_EQ(RF().GetNumeroSousFamille(r4), cinquiemes);
    // A filed class cannot be deleted; nor can a sub-family that holds elements.
    EXPECT_THROW(FBase.Table("Classe")->Supprimer(classe), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(SF().Supprimer(cinquiemes), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Familles, FamillesGeneriques) {
    using G = TypeGenreFamilleGenerique;
    TypeProfesseur p;
    p.Nom = QStringLiteral("Durand");
    const uint32_t prof = Brut("Professeur", p);
    const uint32_t commune = FamilleGenerique(G::Conseil, QStringLiteral("Méthode"));
    const uint32_t privee = FamilleGenerique(G::Conseil, QStringLiteral("Méthode"), prof);
    const uint32_t autreGenre = FamilleGenerique(G::CPE, QStringLiteral("Méthode"));
    EXPECT_THROW(FamilleGenerique(G::Conseil, QStringLiteral("Méthode"), prof), EExceptionCreationImpossible);
    EXPECT_THROW(FamilleGenerique(G::Conseil, QStringLiteral("Autre"), prof + 40), EExceptionReferencementInvalide);

    EXPECT_EQ(FG().Chercher(G::Conseil, QStringLiteral("Méthode"), 0), commune);
    EXPECT_EQ(FG().Chercher(G::Conseil, QStringLiteral("Méthode"), prof), privee);
    EXPECT_EQ(FG().Chercher(G::Avis, QStringLiteral("Méthode"), 0), 0u);
    EXPECT_EQ(Vecteur(FG().ListerParProfesseur(0)), (std::vector<uint32_t>{commune, autreGenre}));
    EXPECT_EQ(Vecteur(FG().ListerParProfesseur(prof)), std::vector<uint32_t>{privee});

    const struct {
        G Genre;
        const char16_t* Libelle;
        bool Tolerant;
        uint32_t Professeur;
        uint32_t Attendu;
    } cas[] = {
        {G::Conseil, u"methode", false, 0, 0},        {G::Conseil, u" METHODE ", true, 0, commune},
        {G::Conseil, u"methode", true, prof, privee}, // read past the common family of that label
        {G::CPE, u"méthode", true, 0, autreGenre},    {G::Avis, u"methode", true, 0, 0},
        {G::Conseil, u"methode", true, prof + 1, 0},
    };
    for (const auto& k : cas)
        EXPECT_EQ(FG().Rechercher(k.Genre, QString::fromUtf16(k.Libelle), k.Tolerant, k.Professeur), k.Attendu)
            << QString::fromUtf16(k.Libelle).toStdString() << " " << k.Professeur;
}

} // namespace
} // namespace vsm
