// Substitution requests, substitutes' subjects, incompatible teachers, class
// council unavailabilities and observation links: the unique rows, the
// references with the built-in teacher and subject refused, the week domain
// walk with its bounds, and the lookups from either side.

#include "model/tables/TableAmb_AnnulationCours.h"
#include "model/tables/TableAmb_ConseilDeClasse.h"
#include "model/tables/TableAmb_IndisponibiliteConseil.h"
#include "model/tables/TableAmb_InfosDemandeRemplacement.h"
#include "model/tables/TableAmb_LettreEnvoyee.h"
#include "model/tables/TableAmb_Observation.h"
#include "model/tables/TableAmb_RelationObservationIndividu.h"
#include "model/tables/TableAmb_RelationProfsIncompatibles.h"
#include "model/tables/TableAmb_RelationRemplacantMatiere.h"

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

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
    TypeDomaine d;
    for (int32_t s : ASemaines)
        d.AjouterSemaine(s);
    return d;
}

class Remplacements : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    Remplacements() {
        // The teachers' two placeholders, then the forbidden values, as a base opens.
        auto& profs = FBase.Xi<TXiProfesseur>();
        FProfParDefaut = FArticles.Professeur(QStringLiteral("défaut"));
        profs.SetNumeroProfesseurParDefaut(FProfParDefaut);
        FProfNonDesigne = FArticles.Professeur(QStringLiteral("- Non encore désigné -"));
        profs.SetNumeroProfesseurNonDesigne(FProfNonDesigne);
        Matieres_().DeclarerValeursInterdites();
        Incompatibles().DeclarerValeursInterdites();

        FMartin = FArticles.Professeur(QStringLiteral("Martin"));
        FDurand = FArticles.Professeur(QStringLiteral("Durand"));
        FMaths = Matiere(QStringLiteral("Maths"));
        FAnglais = Matiere(QStringLiteral("Anglais"));
    }
    TXiInfosDemandeRemplacement& Demandes() { return FBase.Xi<TXiInfosDemandeRemplacement>(); }
    TXiRelationRemplacantMatiere& Matieres_() { return FBase.Xi<TXiRelationRemplacantMatiere>(); }
    TXiRelationProfsIncompatibles& Incompatibles() { return FBase.Xi<TXiRelationProfsIncompatibles>(); }
    TXiIndisponibiliteConseil& Indisponibilites() { return FBase.Xi<TXiIndisponibiliteConseil>(); }
    TXiRelationObservationIndividu& Observations() { return FBase.Xi<TXiRelationObservationIndividu>(); }

    uint32_t Matiere(const QString& ALibelle) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return Matieres().Creer(m);
    }
    // An article as it stands in its table, its own references aside (its
    // unique keys are the caller's).
    template <class T>
    uint32_t Brut(const char* ATable, T AArticle) {
        AArticle.Ident = ++FIdents;
        const uint32_t n = FBase.TableDeNom(ATable)->AjouterArticle(&AArticle);
        EXPECT_NE(n, 0u) << ATable;
        return n;
    }
    uint32_t Annulation() {
        TypeAnnulationCours a;
        a.NumeroCours = ++FIdents;
        return Brut("AnnulationCours", a);
    }
    template <class T>
    uint32_t AvecLibelle(const char* ATable) {
        T a;
        a.Libelle = QString::number(++FIdents);
        return Brut(ATable, a);
    }
    uint32_t Demande(uint32_t AAnnulation, uint32_t ASemaine, uint32_t AProf, uint32_t ALettre = 0) {
        TypeInfosDemandeRemplacement d;
        Demandes().InitialiserArticle(d);
        d.NumeroAnnulation = AAnnulation;
        d.SemaineRemplacement = ASemaine;
        d.NumeroProfesseur = AProf;
        d.NumeroLettreEnvoyee = ALettre;
        return Demandes().Creer(d);
    }
    uint32_t Remplacant(uint32_t AProf, uint32_t AMatiere) {
        TypeRelationRemplacantMatiere r;
        Matieres_().InitialiserArticle(r);
        r.NumeroRemplacant = AProf;
        r.NumeroMatiere = AMatiere;
        return Matieres_().Creer(r);
    }
    uint32_t Incompatibilite(uint32_t AProf1, uint32_t AProf2) {
        TypeRelationProfsIncompatibles r;
        Incompatibles().InitialiserArticle(r);
        r.NumeroProf1 = AProf1;
        r.NumeroProf2 = AProf2;
        return Incompatibles().Creer(r);
    }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FIdents = 1000;
    uint32_t FProfParDefaut = 0, FProfNonDesigne = 0, FMartin = 0, FDurand = 0, FMaths = 0, FAnglais = 0;
};

TEST_F(Remplacements, UneDemandeParAnnulationSemaineEtProfesseur) {
    const uint32_t annulation = Annulation();
    const uint32_t lettre = Brut("LettreEnvoyeeCP", TypeLettreEnvoyeeCP());
    const uint32_t d = Demande(annulation, 5, FMartin);
    EXPECT_THROW(Demande(annulation, 5, FMartin), EExceptionCreationImpossible);
    const uint32_t autreSemaine = Demande(annulation, 6, FMartin, lettre);
    EXPECT_NE(d, autreSemaine);
    struct Cas {
        const char* cas;
        uint32_t annulation, prof, lettre;
    } refus[] = {{"sans annulation", 0, FDurand, 0},
                 {"sans professeur", annulation, 0, 0},
                 {"lettre absente", annulation, FDurand, lettre + 10}};
    for (const Cas& c : refus)
        EXPECT_THROW(Demande(c.annulation, 7, c.prof, c.lettre), EExceptionReferencementInvalide) << c.cas;
    EXPECT_EQ(Vecteur(Demandes().GetNumerosParLettreEnvoyee(lettre)), V{autreSemaine});
    EXPECT_EQ(Vecteur(Demandes().GetNumerosParProfesseur(FMartin)), (V{d, autreSemaine}));
}

TEST_F(Remplacements, DemandesDUneAnnulationSurUnDomaine) {
    const uint32_t annulation = Annulation();
    const uint32_t autre = Annulation();
    const uint32_t s9d = Demande(annulation, 9, FDurand);
    const uint32_t s9m = Demande(annulation, 9, FMartin);
    const uint32_t s2 = Demande(annulation, 2, FDurand);
    const uint32_t s0 = Demande(annulation, 0, FMartin);
    const uint32_t s53 = Demande(annulation, 53, FMartin);
    Demande(autre, 2, FDurand);
    // By week, then teacher number (Martin was created first).
    EXPECT_EQ(Vecteur(Demandes().GetNumerosDeLAnnulation(annulation)), (V{s0, s2, s9m, s9d, s53}));
    struct Cas {
        const char* cas;
        TypeDomaine domaine;
        V attendu;
    } cas[] = {
        {"annee", DomaineIntervalle(1, 52), {s2, s9m, s9d}},
        {"une semaine", Semaines({9}), {s9m, s9d}},
        {"vide", TypeDomaine(), {}},
        {"sans semaine de l'annulation", Semaines({3, 4}), {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Vecteur(Demandes().GetNumerosDeLAnnulationSurDomaine(annulation, c.domaine)), c.attendu) << c.cas;
}

TEST_F(Remplacements, LesArticlesParDefautSontRefuses) {
    // The built-in teacher and subject are refused; the placeholder teacher is not.
    EXPECT_THROW(Remplacant(FProfParDefaut, FMaths), EExceptionReferencementInvalide);
    EXPECT_THROW(Remplacant(FMartin, Matieres().GetNumeroMatiereParDefaut()), EExceptionReferencementInvalide);
    EXPECT_THROW(Incompatibilite(FProfParDefaut, FMartin), EExceptionReferencementInvalide);
    EXPECT_THROW(Incompatibilite(FMartin, FProfParDefaut), EExceptionReferencementInvalide);
    EXPECT_NE(Remplacant(FProfNonDesigne, FMaths), 0u);
    EXPECT_NE(Incompatibilite(FProfNonDesigne, FMartin), 0u);
    // Changing a row to the built-in teacher is refused as well.
    const uint32_t r = Incompatibilite(FMartin, FDurand);
    TypeRelationProfsIncompatibles modif;
    Incompatibles().LireArticle(r, modif);
    modif.NumeroProf2 = FProfParDefaut;
    EXPECT_THROW(Incompatibles().Modifier(r, modif), EExceptionReferencementInvalide);
}

TEST_F(Remplacements, MatieresDesRemplacants) {
    const uint32_t martinAnglais = Remplacant(FMartin, FAnglais);
    const uint32_t martinMaths = Remplacant(FMartin, FMaths);
    const uint32_t durandMaths = Remplacant(FDurand, FMaths);
    EXPECT_THROW(Remplacant(FMartin, FMaths), EExceptionCreationImpossible);
    EXPECT_EQ(Matieres_().GetNumeroRelation(FMartin, FMaths), martinMaths);
    EXPECT_EQ(Matieres_().GetNumeroRelation(FDurand, FAnglais), 0u);
    // Maths was created before English.
    EXPECT_EQ(Vecteur(Matieres_().GetNumerosDuRemplacant(FMartin)), (V{martinMaths, martinAnglais}));
    EXPECT_EQ(Vecteur(Matieres_().GetNumerosDeLaMatiere(FMaths)), (V{martinMaths, durandMaths}));
}

TEST_F(Remplacements, ProfesseursIncompatiblesSansOrdre) {
    const uint32_t md = Incompatibilite(FMartin, FDurand);
    EXPECT_THROW(Incompatibilite(FMartin, FDurand), EExceptionCreationImpossible);
    // The pair is not ordered: the other way round is another row.
    const uint32_t dm = Incompatibilite(FDurand, FMartin);
    const uint32_t mm = Incompatibilite(FMartin, FMartin);
    EXPECT_EQ(Vecteur(Incompatibles().GetNumerosParProf1(FMartin)), (V{mm, md}));
    EXPECT_EQ(Vecteur(Incompatibles().GetNumerosParProf2(FMartin)), (V{mm, dm}));
    // Both sides, one after the other: a row with the teacher on both sides comes twice.
    EXPECT_EQ(Vecteur(Incompatibles().GetNumerosDuProfesseur(FMartin)), (V{mm, md, mm, dm}));
    EXPECT_EQ(Vecteur(Incompatibles().GetNumerosDuProfesseur(FProfNonDesigne)), V{});
}

TEST_F(Remplacements, IndisponibilitesDesConseils) {
    const uint32_t session = AvecLibelle<TypeSessionConseil>("SessionConseil");
    const uint32_t autreSession = AvecLibelle<TypeSessionConseil>("SessionConseil");
    TypeConseilDeClasse c;
    c.NumeroSession = session;
    c.NumeroCours = 1;
    const uint32_t conseil = Brut("ConseilDeClasse", c);
    c.NumeroSession = autreSession;
    c.NumeroCours = 2;
    const uint32_t autreConseil = Brut("ConseilDeClasse", c);
    auto indispo = [this](uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
        TypeIndisponibiliteConseil i;
        Indisponibilites().InitialiserArticle(i);
        i.NumeroConseil = AConseil;
        i.PlaceDebut = ADebut;
        i.PlaceFin = AFin;
        return Indisponibilites().Creer(i);
    };
    const uint32_t tard = indispo(conseil, 10, 12);
    const uint32_t tot = indispo(conseil, 1, 3);
    const uint32_t autre = indispo(autreConseil, 1, 3);
    // Spans may repeat: the index is not unique.
    const uint32_t repetee = indispo(conseil, 1, 3);
    EXPECT_THROW(indispo(0, 1, 2), EExceptionReferencementInvalide);
    EXPECT_EQ(Vecteur(Indisponibilites().GetNumerosDuConseil(conseil)), (V{tot, repetee, tard}));
    EXPECT_EQ(Vecteur(Indisponibilites().GetNumerosDeLaSession(session)), (V{tard, tot, repetee}));
    EXPECT_EQ(Vecteur(Indisponibilites().GetNumerosDeLaSession(autreSession)), V{autre});
    EXPECT_EQ(Vecteur(Indisponibilites().GetNumerosDeLaSession(autreSession + 1)), V{});
}

TEST_F(Remplacements, ObservationsDesIndividus) {
    const uint32_t retard = AvecLibelle<TypeObservation>("Observation");
    const uint32_t tenue = AvecLibelle<TypeObservation>("Observation");
    auto lier = [this](uint32_t AObservation, TypeGenreIndividu AGenre, uint32_t AIndividu) {
        TypeRelationObservationIndividu r;
        Observations().InitialiserArticle(r);
        r.NumeroObservation = AObservation;
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AIndividu;
        return Observations().Creer(r);
    };
    const uint32_t martinTenue = lier(tenue, tGI_Professeur, FMartin);
    const uint32_t martinRetard = lier(retard, tGI_Professeur, FMartin);
    EXPECT_THROW(lier(retard, tGI_Professeur, FMartin), EExceptionCreationImpossible);
    struct Cas {
        const char* cas;
        uint32_t observation;
        TypeGenreIndividu genre;
        uint32_t individu;
        bool accepte;
    } cas[] = {
        {"personne", retard, tGI_Professeur, 0, true},
        {"administration sans table", retard, tGI_Administratif, 4242, true},
        {"professeur absent", tenue, tGI_Professeur, FDurand + 100, false},
        {"personnel absent", tenue, tGI_Personnel, 4242, false},
        {"sans observation", 0, tGI_Professeur, FDurand, false},
    };
    for (const Cas& c : cas) {
        if (c.accepte)
            EXPECT_NE(lier(c.observation, c.genre, c.individu), 0u) << c.cas;
        else
            EXPECT_THROW(lier(c.observation, c.genre, c.individu), EExceptionReferencementInvalide) << c.cas;
    }
    EXPECT_EQ(Vecteur(Observations().GetNumerosDeLIndividu(FMartin, tGI_Professeur)), (V{martinRetard, martinTenue}));
    EXPECT_EQ(Vecteur(Observations().GetObservationsDeLIndividu(FMartin, tGI_Professeur)), (V{retard, tenue}));
    EXPECT_EQ(Vecteur(Observations().GetObservationsDeLIndividu(FMartin, tGI_Personnel)), V{});
    EXPECT_EQ(Vecteur(Observations().GetObservationsDeLIndividu(FDurand, tGI_Professeur)), V{});
    EXPECT_EQ(Vecteur(Observations().GetNumerosDeLObservation(tenue)), V{martinTenue});
}

} // namespace
} // namespace vsm
