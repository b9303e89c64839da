// Mentions (predefined origins held once, labels of old files), one mention
// per student and period, exam grades and the tests of school exams (order,
// interchangeable languages), ECTS credits, the bank of ready-made
// appreciations (teacher and common lists, tolerant lookup, longest text per
// kind) and the texts of attestation states.

#include "model/tables/TableAmb_AppreciationGenerique.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_ExamenScolaire.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationExamenScolaireMetaMatiere.h"
#include "model/tables/TableAmb_RelationPeriodeNotationEleve.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/Type_EtatAttestation.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class MentionsEtExamens : public ::testing::Test {
protected:
    MentionsEtExamens() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}) {}

    TXiMention& M() { return FBase.Xi<TXiMention>("Mention"); }
    TXiRelationPeriodeNotationEleve& RPE() {
        return FBase.Xi<TXiRelationPeriodeNotationEleve>("RelationPeriodeNotationEleve");
    }
    TXiNoteExamen& NE() { return FBase.Xi<TXiNoteExamen>("NoteExamen"); }
    TXiRelationExamenScolaireMetaMatiere& Epreuves() {
        return FBase.Xi<TXiRelationExamenScolaireMetaMatiere>("RelationExamenScolaireMetaMatiere");
    }
    TXiECTSEleve& ECTS() { return FBase.Xi<TXiECTSEleve>("ECTSEleve"); }
    TXiMasqueNote& Masques() { return FBase.Xi<TXiMasqueNote>("MasqueNote"); }
    TXiAppreciationGenerique& AG() { return FBase.Xi<TXiAppreciationGenerique>("AppreciationGenerique"); }
    TXiFamilleGenerique& FG() { return FBase.Xi<TXiFamilleGenerique>("FamilleGenerique"); }

    // Students, periods, subject groups, exams and teachers as they stand in their tables.
    template <class T>
    uint32_t Brut(const char* ATable, T AArticle = {}) {
        AArticle.Ident = ++FIdents;
        const uint32_t n = FBase.Table(ATable)->AjouterArticle(&AArticle);
        EXPECT_NE(n, 0u) << ATable; // refused by one of its indexes
        return n;
    }
    uint32_t Eleve() {
        TypeEleve e;
        e.Nom = QString::number(FIdents);
        return Brut("Eleve", e);
    }
    uint32_t Periode(const QString& ALibelle) {
        TypePeriodeNotation p;
        p.Libelle = ALibelle;
        return Brut("PeriodeNotation", p);
    }
    uint32_t MetaMatiere(const QString& ALibelle, TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
        TypeMetaMatiere m;
        m.Libelle = ALibelle;
        m.OrigineCreation = AOrigine;
        return Brut("MetaMatiere", m);
    }
    uint32_t Examen(const QString& AAbreviation) {
        TypeExamenScolaire e;
        e.Abreviation = AAbreviation;
        return Brut("ExamenScolaire", e);
    }
    uint32_t Professeur() {
        TypeProfesseur p;
        p.Nom = QString::number(FIdents);
        return Brut("Professeur", p);
    }

    uint32_t Mention(const QString& ALibelle, TypeOrigineCreationMention AOrigine = OCMent_Utilisateur) {
        TypeMention m;
        M().InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.OrigineCreation = AOrigine;
        return M().Creer(m);
    }
    uint32_t MentionDe(uint32_t AEleve, uint32_t APeriode, uint32_t AMention) {
        TypeRelationPeriodeNotationEleve r;
        r.NumeroEleve = AEleve;
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroMention = AMention;
        return RPE().Creer(r);
    }
    uint32_t Epreuve(uint32_t AExamen, uint32_t AMetaMatiere, uint32_t AOrdre, bool AFacultatif = false) {
        TypeRelationExamenScolaireMetaMatiere e;
        e.NumeroExamenScolaire = AExamen;
        e.NumeroMetaMatiere = AMetaMatiere;
        e.Ordre = AOrdre;
        e.Facultatif = AFacultatif;
        return Epreuves().Creer(e);
    }
    uint32_t FamilleGenerique(TypeGenreFamilleGenerique AGenre, const QString& ALibelle) {
        TypeFamilleGenerique f;
        f.Genre = AGenre;
        f.Libelle = ALibelle;
        return FG().Creer(f);
    }
    uint32_t Appreciation(uint32_t AFamille, const QString& ALibelle, uint32_t AProfesseur = 0) {
        TypeAppreciationGenerique a;
        a.NumeroFamilleGenerique = AFamille;
        a.Libelle = ALibelle;
        a.NumeroProfesseur = AProfesseur;
        return AG().Creer(a);
    }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 0;
};

// --- Mentions

TEST_F(MentionsEtExamens, MentionsPredefinies) {
    const uint32_t felicitations = Mention(QStringLiteral("Félicitations"), OCMent_Expl_Felicitations);
    const uint32_t perso = Mention(QStringLiteral("Tableau d'honneur"));
    Mention(QStringLiteral("Autre"));
    EXPECT_THROW(Mention(QStringLiteral("Bravo"), OCMent_Expl_Felicitations), EExceptionCreationImpossible);
    EXPECT_THROW(Mention(QStringLiteral("Autre")), EExceptionCreationImpossible);
    EXPECT_EQ(M().GetNumeroParOrigine(OCMent_Expl_Felicitations), felicitations);
    EXPECT_EQ(M().GetNumeroParOrigine(OCMent_Expl_Encouragements), 0u);
    EXPECT_EQ(M().GetNumeroParOrigine(OCMent_Utilisateur), 0u);
    // The predefined mentions are not locked.
    EXPECT_TRUE(M().EstModifiable(felicitations));
    EXPECT_TRUE(M().EstSupprimable(felicitations));
    EXPECT_TRUE(M().EstModifiable(perso));
    EXPECT_FALSE(M().EstModifiable(99));
    EXPECT_FALSE(M().EstSupprimable(99));
    EXPECT_EQ(M().GetLibelle(perso), QStringLiteral("Tableau d'honneur"));
    EXPECT_EQ(M().GetLibelle(99), QString());
}

TEST_F(MentionsEtExamens, OrigineParLibelle) {
    const struct {
        const char16_t* Libelle;
        TypeOrigineCreationMention Origine;
    } cas[] = {
        {u"Félicitations", OCMent_Expl_Felicitations},
        {u"félicitations", OCMent_Expl_Felicitations},
        {u"ENCOURAGEMENTS", OCMent_Expl_Encouragements},
        {u"Avertissement de travail", OCMent_Expl_AvertissementDeTravail},
        {u"Avertissement de conduite", OCMent_Expl_AvertissementDeConduite},
        {u" Félicitations", OCMent_Utilisateur}, // no trimming
        {u"Felicitations", OCMent_Utilisateur},  // accents count
        {u"", OCMent_Utilisateur},
    };
    for (const auto& k : cas)
        EXPECT_EQ(TXiMention::OrigineParLibelle(QString::fromUtf16(k.Libelle)), k.Origine)
            << QString::fromUtf16(k.Libelle).toStdString();
}

TEST_F(MentionsEtExamens, UneMentionParEleveEtPeriode) {
    const uint32_t eleve = Eleve();
    const uint32_t t1 = Periode(QStringLiteral("Trimestre 1"));
    const uint32_t t2 = Periode(QStringLiteral("Trimestre 2"));
    const uint32_t bravo = Mention(QStringLiteral("Félicitations"), OCMent_Expl_Felicitations);
    const uint32_t courage = Mention(QStringLiteral("Encouragements"), OCMent_Expl_Encouragements);
    const uint32_t r1 = MentionDe(eleve, t1, bravo);
    EXPECT_THROW(MentionDe(eleve, t1, courage), EExceptionCreationImpossible);
    const uint32_t r2 = MentionDe(eleve, t2, bravo);
    // Changing the mention of the existing relation is accepted.
    TypeRelationPeriodeNotationEleve r;
    RPE().LireArticle(r1, r);
    r.NumeroMention = courage;
    RPE().Modifier(r1, r);

    EXPECT_EQ(RPE().GetNumeroParElevePeriode(eleve, t1), r1);
    EXPECT_EQ(RPE().GetLibelleMention(eleve, t1), QStringLiteral("Encouragements"));
    EXPECT_EQ(RPE().GetLibelleMention(eleve + 1, t1), QString());
    EXPECT_EQ(RPE().GetNumeroMention(r2), bravo);
    EXPECT_EQ(RPE().GetNumeroMention(99), 0u);
    EXPECT_EQ(Vecteur(RPE().GetNumerosParNumeroEleve(eleve)), (std::vector<uint32_t>{r1, r2}));
    EXPECT_EQ(Vecteur(RPE().GetNumerosParNumeroMention(bravo)), std::vector<uint32_t>{r2});
    EXPECT_EQ(Vecteur(RPE().GetNumerosParNumeroPeriodeNotation(t2)), std::vector<uint32_t>{r2});
    // Every reference is required; a mention in use cannot go.
    EXPECT_THROW(MentionDe(eleve, 0, bravo), EExceptionReferencementInvalide);
    EXPECT_THROW(MentionDe(Eleve(), t1, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(M().Supprimer(bravo), EExceptionReferencementArticleSurSuppression);
}

// --- Exams

TEST_F(MentionsEtExamens, NotesDExamenEtMasques) {
    const uint32_t eleve = Eleve();
    const uint32_t francais = MetaMatiere(QStringLiteral("Français"));
    TypeNoteExamen n;
    n.NumeroEleve = eleve;
    n.NumeroMetaMatiere = francais;
    n.Note = 1450;
    NE().Creer(n); // no period: accepted
    EXPECT_THROW(NE().Creer(n), EExceptionCreationImpossible);
    n.NumeroMetaMatiere = 0;
    EXPECT_THROW(NE().Creer(n), EExceptionReferencementInvalide);

    // Grades as they stand in their table; how grades are made is not the point here.
    auto note = [this](uint32_t AIdent) {
        TypeNoteDEleve g;
        g.Ident = AIdent;
        return FBase.Table("NoteDEleve")->AjouterArticle(&g);
    };
    const uint32_t masquee = note(1);
    const uint32_t autre = note(2);
    TypeMasqueNote m;
    m.NumeroNoteDEleve = masquee;
    m.Masque = 0x8001;
    const uint32_t masque = Masques().Creer(m);
    EXPECT_THROW(Masques().Creer(m), EExceptionCreationImpossible);
    EXPECT_EQ(Vecteur(Masques().GetNumerosParNumeroNoteDEleve(masquee)), std::vector<uint32_t>{masque});
    EXPECT_EQ(Vecteur(Masques().GetNumerosParNumeroNoteDEleve(autre)), std::vector<uint32_t>{});
    m.NumeroNoteDEleve = 0;
    EXPECT_THROW(Masques().Creer(m), EExceptionReferencementInvalide);
}

TEST_F(MentionsEtExamens, EpreuvesDesExamens) {
    const uint32_t brevet = Examen(QStringLiteral("DNB"));
    const uint32_t cfg = Examen(QStringLiteral("CFG"));
    const uint32_t bac = Examen(QStringLiteral("BAC"));
    const uint32_t maths = MetaMatiere(QStringLiteral("Mathématiques"));
    const uint32_t latin = MetaMatiere(QStringLiteral("Latin"), OCMM_Pre_Latin);
    const uint32_t grec = MetaMatiere(QStringLiteral("Grec"), OCMM_Pre_Grec);
    const uint32_t breton = MetaMatiere(QStringLiteral("Breton"), OCMM_Pre_LangueRegionale);

    const uint32_t bMaths = Epreuve(brevet, maths, 2);
    const uint32_t bLatin = Epreuve(brevet, latin, 1, true);
    const uint32_t bGrec = Epreuve(brevet, grec, 3, true);
    Epreuve(cfg, breton, 1);
    Epreuve(bac, maths, 1);
    EXPECT_THROW(Epreuve(brevet, maths, 4), EExceptionCreationImpossible);
    EXPECT_THROW(Epreuve(0, maths, 1), EExceptionReferencementInvalide);

    EXPECT_EQ(Epreuves().GetNumeroParExamenMetaMatiere(brevet, latin), bLatin);
    EXPECT_EQ(Epreuves().GetNumeroParExamenMetaMatiere(cfg, latin), 0u);
    EXPECT_EQ(Vecteur(Epreuves().GetNumerosParNumeroExamenScolaire(brevet)),
              (std::vector<uint32_t>{bLatin, bMaths, bGrec}));
    EXPECT_EQ(Vecteur(Epreuves().GetMetaMatieresDExamen(brevet)), (std::vector<uint32_t>{maths, latin, grec}));
    EXPECT_EQ(Epreuves().GetNumeroMetaMatiere(bGrec), grec);
    EXPECT_TRUE(Epreuves().EstFacultatif(latin, brevet));
    EXPECT_FALSE(Epreuves().EstFacultatif(maths, brevet));
    EXPECT_FALSE(Epreuves().EstFacultatif(latin, cfg));

    // Latin, Greek and regional languages stand for one another only when asked;
    // an exam testing two of them is listed twice.
    const struct {
        uint32_t MetaMatiere;
        bool Equivalence;
        std::vector<uint32_t> Examens;
    } cas[] = {
        {grec, false, {brevet}},      {grec, true, {brevet, brevet, cfg}}, {breton, true, {brevet, brevet, cfg}},
        {maths, true, {brevet, bac}}, {maths, false, {brevet, bac}},
    };
    for (const auto& k : cas)
        EXPECT_EQ(Vecteur(Epreuves().GetExamensDeMetaMatiere(k.MetaMatiere, k.Equivalence)), k.Examens)
            << k.MetaMatiere << " " << k.Equivalence;
}

TEST_F(MentionsEtExamens, CreditsECTS) {
    const uint32_t eleve = Eleve();
    TypeService s;
    TypeRelationPeriodeNotationService rs;
    rs.NumeroService = Brut("Service", s);
    const uint32_t relation = Brut("RelationPeriodeNotationService", rs);
    TypeECTSEleve e;
    e.NumeroEleve = eleve;
    e.NumeroRelationPeriodeNotationService = relation;
    e.NbECTS = 6;
    const uint32_t n = ECTS().Creer(e);
    EXPECT_THROW(ECTS().Creer(e), EExceptionCreationImpossible);
    EXPECT_EQ(ECTS().GetNumeroParEleveService(eleve, relation), n);
    EXPECT_EQ(ECTS().GetNumeroParEleveService(eleve, relation + 1), 0u);
    EXPECT_EQ(Vecteur(ECTS().GetNumerosParNumeroRelationPeriodeNotationService(relation)), std::vector<uint32_t>{n});
    EXPECT_THROW(FBase.Table("RelationPeriodeNotationService")->Supprimer(relation),
                 EExceptionReferencementArticleSurSuppression);
    for (const auto& [eleveRefuse, relationRefusee] : {std::pair{0u, relation}, std::pair{eleve, 0u},
                                                      std::pair{eleve, relation + 1}}) {
        e.NumeroEleve = eleveRefuse;
        e.NumeroRelationPeriodeNotationService = relationRefusee;
        EXPECT_THROW(ECTS().Creer(e), EExceptionReferencementInvalide) << eleveRefuse << " " << relationRefusee;
    }
}

// --- Ready-made appreciations

TEST_F(MentionsEtExamens, AppreciationsDesProfesseursEtCommunes) {
    using G = TypeGenreFamilleGenerique;
    const uint32_t prof = Professeur();
    const uint32_t conseils = FamilleGenerique(G::Conseil, QStringLiteral("Conseils"));
    const uint32_t a = Appreciation(conseils, QStringLiteral("Travailler régulièrement"));
    const uint32_t b = Appreciation(conseils, QStringLiteral("Approfondir"));
    const uint32_t c = Appreciation(conseils, QStringLiteral("Travailler régulièrement"), prof); // own copy
    const uint32_t d = Appreciation(conseils, QStringLiteral("Bien"), prof);
    EXPECT_THROW(Appreciation(conseils, QStringLiteral("Approfondir")), EExceptionCreationImpossible);
    EXPECT_THROW(Appreciation(0, QStringLiteral("x")), EExceptionReferencementInvalide);
    EXPECT_THROW(FG().Supprimer(conseils), EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(AG().GetNumeroParFamilleProfesseurLibelle(conseils, prof, QStringLiteral("Bien")), d);
    EXPECT_EQ(AG().GetNumeroParFamilleProfesseurLibelle(conseils, 0, QStringLiteral("Bien")), 0u);
    EXPECT_EQ(Vecteur(AG().GetNumerosParNumeroFamilleGenerique(conseils)), (std::vector<uint32_t>{b, a, d, c}));
    EXPECT_EQ(Vecteur(AG().GetNumerosParNumeroProfesseur(prof)), (std::vector<uint32_t>{c, d}));

    TypeListeCardinal liste;
    AG().GetNumerosDeFamilleEtProfesseur(conseils, prof, liste, false);
    EXPECT_EQ(Vecteur(liste.Items()), (std::vector<uint32_t>{d, c}));
    AG().GetNumerosDeFamilleEtProfesseur(conseils, prof, liste, true);
    EXPECT_EQ(Vecteur(liste.Items()), (std::vector<uint32_t>{d, c, b, a}));
    // The common list asked with the common texts: each once.
    AG().GetNumerosDeFamilleEtProfesseur(conseils, 0, liste, true);
    EXPECT_EQ(Vecteur(liste.Items()), (std::vector<uint32_t>{b, a}));
}

TEST_F(MentionsEtExamens, AppreciationParLibelleApproche) {
    using G = TypeGenreFamilleGenerique;
    const uint32_t prof = Professeur();
    const uint32_t f = FamilleGenerique(G::Progression, QStringLiteral("Progrès"));
    const uint32_t autreFamille = FamilleGenerique(G::Conseil, QStringLiteral("Conseils"));
    const uint32_t eleve = Appreciation(f, QStringLiteral("Élève sérieux"), prof);
    Appreciation(autreFamille, QStringLiteral("Efforts à poursuivre"), prof);
    const struct {
        uint32_t Famille;
        uint32_t Professeur;
        bool SansAccents;
        const char16_t* Texte;
        uint32_t Attendu;
    } cas[] = {
        {f, prof, false, u"Élève sérieux", eleve},
        {f, prof, false, u"eleve serieux", 0},
        {f, prof, true, u"ELEVE SERIEUX", eleve},
        {f, prof, true, u"eleve serieux", eleve},
        {f, 0, true, u"eleve serieux", 0},               // another teacher's list
        {autreFamille, prof, true, u"eleve serieux", 0}, // another family
    };
    for (const auto& k : cas)
        EXPECT_EQ(AG().GetNumeroParLibelleApproche(k.Famille, k.Professeur, k.SansAccents, QString::fromUtf16(k.Texte)),
                  k.Attendu)
            << QString::fromUtf16(k.Texte).toStdString();
    // Only the entry the ASCII form leads to is looked at: another text of
    // theirs filed between them hides the accented one.
    Appreciation(f, QStringLiteral("Eleve se-rieux"), prof); // a hyphen only breaks ties
    EXPECT_EQ(AG().GetNumeroParLibelleApproche(f, prof, true, QStringLiteral("eleve serieux")), 0u);
}

TEST_F(MentionsEtExamens, LongueurMaxParGenre) {
    using G = TypeGenreFamilleGenerique;
    EXPECT_EQ(AG().LongueurMaxLibelleBulletinProfesseur(), 0);
    const uint32_t comportement = FamilleGenerique(G::Comportement, QStringLiteral("Comportement"));
    const uint32_t globale = FamilleGenerique(G::Globale, QStringLiteral("Globale"));
    const uint32_t annuelle = FamilleGenerique(G::FG_Annuelle, QStringLiteral("Bilan"));
    Appreciation(comportement, QStringLiteral("Calme"));
    Appreciation(comportement, QStringLiteral("Très agréable"));
    Appreciation(globale, QStringLiteral("Bon trimestre dans l'ensemble"));
    Appreciation(annuelle, QStringLiteral("Passage"));
    EXPECT_EQ(AG().LongueurMaxLibelleBulletinProfesseur(), 13);
    EXPECT_EQ(AG().LongueurMaxLibelleBulletinGenerale(), 29);
    EXPECT_EQ(AG().LongueurMaxLibelleBulletinCPE(), 0);
    EXPECT_EQ(AG().LongueurMaxLibelleBilanAnnuelGenerale(), 7);
    EXPECT_EQ(AG().LongueurMaxLibelle(GenresFamilleGenerique({G::Comportement, G::FG_Annuelle})), 13);
}

TEST(EtatAttestation, Libelles) {
    EXPECT_EQ(LibelleEtatAttestation(TE_Inconnu), QStringLiteral("Non renseigné"));
    EXPECT_EQ(LibelleEtatAttestation(TE_Oui), QStringLiteral("Délivrée"));
    EXPECT_EQ(LibelleEtatAttestation(TE_Non), QStringLiteral("Non délivrée"));
    EXPECT_EQ(LibelleEtatAttestation(Type3Etats(7)), QStringLiteral("Non renseigné"));
    const struct {
        const char16_t* Libelle;
        Type3Etats Etat;
    } cas[] = {{u"Délivrée", TE_Oui},     {u"Non délivrée", TE_Non},      {u"délivrée", TE_Inconnu},
               {u"Delivree", TE_Inconnu}, {u"Non renseigné", TE_Inconnu}, {u"", TE_Inconnu}};
    for (const auto& k : cas)
        EXPECT_EQ(EtatAttestationDeLibelle(QString::fromUtf16(k.Libelle)), k.Etat)
            << QString::fromUtf16(k.Libelle).toStdString();
}

} // namespace
} // namespace vsm
