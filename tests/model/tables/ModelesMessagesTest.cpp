// Letter and SMS templates: captions and checked conversions of the message
// kinds, the unique labels per addressee and category, the built-in templates,
// the lookups by kind and category and the extraction of letter templates.

#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_LettreType.h"
#include "model/tables/TableAmb_SMSType.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/Type_OrigineCreationLettreType.h"
#include "model/tables/decl/TablesAmb.h"

#include "platform/rtl/Exceptions.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <functional>

namespace vsm {
namespace {

using essai::Vecteur;

// ---- Captions and conversions

TEST(CategorieMessage, Libelles) {
    const std::pair<int, const char*> cas[] = {
        {CM_AbsenceEtRetard, "Récap. abs/ret"},
        {CM_Devoir, "Punitions > Devoir"},
        {CM_Retenue, "Punitions > Retenue"},
        {CM_AutrePunition, "Punitions > Autre"},
        {CM_Punition, "Punitions > Récapitulatif"},
        {CM_Sanction, "Sanction"},
        {CM_Infirmerie, "Santé"},
        {CM_MaitreDeStageSansEleve, "Maître de stage seul"},
        {CM_StageReferent, "Stage > Référent"},
        {CM_Alerte, "Signalement"},
        {25, ""},
        {255, ""},
    };
    for (const auto& [valeur, libelle] : cas)
        EXPECT_EQ(LibelleCategorieMessage(TypeCategorieMessage(valeur)), QString::fromUtf8(libelle)) << valeur;
    for (int v = CM_AbsenceEtRetard; v <= CM_Alerte; ++v)
        EXPECT_FALSE(LibelleCategorieMessage(TypeCategorieMessage(v)).isEmpty()) << v;
}

TEST(GenreIndividuMessage, LibellesEtCodesAffiches) {
    const std::tuple<int, const char*, uint32_t> cas[] = {
        {GIM_Professeur, "Professeur", 100},
        {GIM_Eleve, "Elève", 102},
        {GIM_RespEntreprise, "Responsable d'entreprise", 106},
        {GIM_PersonnelEntreprise, "Contact d'entreprise", 107},
        {GIM_Academie, "Académie", 108},
        {9, "", 0},
        {200, "", 0},
    };
    for (const auto& [valeur, libelle, code] : cas) {
        EXPECT_EQ(LibelleGenreIndividuMessage(TypeGenreIndividuMessage(valeur)), QString::fromUtf8(libelle)) << valeur;
        EXPECT_EQ(CodeAffichageGenreIndividuMessage(TypeGenreIndividuMessage(valeur)), code) << valeur;
    }
}

QString MessageDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

TEST(ConversionEnumere, OrdinalVerifie) {
    EXPECT_EQ(CategorieMessageVersCardinal(CM_Alerte), 24u);
    EXPECT_EQ(GenreIndividuMessageVersCardinal(GIM_Responsable), 1u);
    EXPECT_EQ(OrigineCreationLettreTypeVersCardinal(OCLT_Pre_AcadDossierIndividuel), 43u);
    EXPECT_EQ(EnumereVersCardinal(OCSMST_Pre_RespAbsenceInternatEleve, TypeInfoTypeOrigineCreationSMSType), 11u);

    EXPECT_THROW(CategorieMessageVersCardinal(TypeCategorieMessage(25)), ERangeError);
    EXPECT_THROW(GenreIndividuMessageVersCardinal(TypeGenreIndividuMessage(9)), ERangeError);
    EXPECT_EQ(MessageDe([] { EnumereVersCardinal(-1, TypeInfoTypeCategorieMessage); }),
              QStringLiteral("Valeur hors limites"));
    EXPECT_THROW(EnumereVersCardinal(3, TypeInfoInteger), EConvertError);
    EXPECT_EQ(MessageDe([] { EnumereVersCardinal(3, TypeInfoInteger); }),
              QStringLiteral("AValeur doit être un énuméré ou un ensemble"));
}

TEST(ConversionEnumere, LectureParOctetDePoidsFaible) {
    EXPECT_EQ(CategorieMessageDeValeur(0x100 + CM_Retenue), CM_Retenue);
    EXPECT_EQ(GenreIndividuMessageDeValeur(-1), TypeGenreIndividuMessage(255));
    EXPECT_EQ(GenreIndividuMessageDeValeur(GIM_IPR), GIM_IPR);
}

// ---- Letter templates

constexpr uint32_t GenreDocuments = 1;

// Kind 1 under <racine>/Documents, the letter templates under <racine>/Modeles.
class TConfigurationModeles : public TObjetInterfacable, public IConfigurationFichierExterne {
    VSM_INTERFACES(TObjetInterfacable, IConfigurationFichierExterne)
public:
    explicit TConfigurationModeles(const QString& ARacine) {
        FGenres[GenreDocuments] =
            std::make_shared<TInfosGenreFichierExterne>(GenreDocuments, ARacine, QStringLiteral("Documents"), 0);
        FGenres[GenreFichierExterneLettresTypes] = std::make_shared<TInfosGenreFichierExterne>(
            GenreFichierExterneLettresTypes, ARacine, QStringLiteral("Modeles"), 0);
    }
    const TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override {
        auto it = FGenres.find(AGenre);
        return it == FGenres.end() ? nullptr : it->second.get();
    }
    const TTableGenresFichierExterne& Genres() override { return FGenres; }
    void Initialiser(const QString&) override {}
    QString RepertoireTravail() override { return QString(); }

private:
    TTableGenresFichierExterne FGenres;
};

class TInstanciateurModeles : public TInstanciateurConfigurationFichierExterne {
public:
    IPtr<IInterface> Instancier() override {
        return IPtr<IInterface>(
            static_cast<IConfigurationFichierExterne*>(Creer<TConfigurationModeles>(QStringLiteral("/ecole/base"))));
    }
};

class BaseModeles : public essai::TBaseDeclaree {
public:
    BaseModeles() : TBaseDeclaree(TablesAmb(), {{"TParametresContact", nullptr}}) {}
    TXiLettreType& Lettres() { return Xi<TXiLettreType>("LettreTypeCP"); }
    TXiSMSType& SMS() { return Xi<TXiSMSType>("SMSTypeCP"); }
    TXiFichierExterne& Fichiers() { return Xi<TXiFichierExterne>("FichierExterne"); }
    TXiEnteteCP& Entetes() { return Xi<TXiEnteteCP>("EnteteCP"); }

    uint32_t Document(const QString& AChemin) {
        TypeFichierExterne f;
        f.Genre = GenreFichierExterneLettresTypes;
        f.CheminRelatif = AChemin;
        return Fichiers().Creer(f);
    }
    TypeLettreTypeCP Modele(const QString& ALibelle, TypeGenreIndividuMessage AGenre,
                            TypeCategorieMessage ACategorie = CM_Divers) {
        TypeLettreTypeCP l;
        Lettres().InitialiserArticle(l);
        l.Libelle = ALibelle;
        l._GenreDestinataire = AGenre;
        l._Categorie = ACategorie;
        l.NumeroFichierExterne = FDocument ? FDocument : (FDocument = Document(QStringLiteral("modele.rtf")));
        return l;
    }
    uint32_t Lettre(const QString& ALibelle, TypeGenreIndividuMessage AGenre,
                    TypeCategorieMessage ACategorie = CM_Divers) {
        return Lettres().Creer(Modele(ALibelle, AGenre, ACategorie));
    }
    uint32_t Sms(const QString& ALibelle, TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie) {
        TypeSMSTypeCP s;
        SMS().InitialiserArticle(s);
        s.Libelle = ALibelle;
        s._GenreDestinataire = AGenre;
        s._Categorie = ACategorie;
        s.Texte = QStringLiteral("Votre enfant ") + ALibelle;
        return SMS().Creer(s);
    }

    uint32_t FDocument = 0;
};

TEST(LettresTypes, LeModeleVideEstToutAZero) {
    BaseModeles base;
    TypeLettreTypeCP l;
    l.Libelle = QStringLiteral("x");
    l.EstExtrait = true;
    base.Lettres().InitialiserArticle(l);
    EXPECT_TRUE(l.Libelle.isEmpty());
    EXPECT_FALSE(l.EstExtrait);
    EXPECT_EQ(l.ProduitsUtilisateurs, 0);
    EXPECT_EQ(l.NumeroFichierExterne, 0u);
}

TEST(LettresTypes, UnLibelleParGenreDeDestinataireSansEgardALaCasse) {
    BaseModeles base;
    base.Lettre(QStringLiteral("Convocation"), GIM_Responsable);
    EXPECT_NO_THROW(base.Lettre(QStringLiteral("Convocation"), GIM_Professeur));
    EXPECT_THROW(base.Lettre(QStringLiteral("Convocation"), GIM_Responsable), EExceptionCreationImpossible);
    EXPECT_THROW(base.Lettre(QStringLiteral("CONVOCATION"), GIM_Responsable), EExceptionCreationImpossible);
    EXPECT_EQ(base.Lettres().NombreArticles(), 2u);
}

TEST(LettresTypes, ReferencesRefusees) {
    BaseModeles base;
    const uint32_t premier = base.Lettre(QStringLiteral("Absence 1er envoi"), GIM_Responsable, CM_Absence);
    const struct {
        const char* nom;
        std::function<void(TypeLettreTypeCP&)> changer;
    } cas[] = {
        {"sans document", [](TypeLettreTypeCP& l) { l.NumeroFichierExterne = 0; }},
        {"document inexistant", [](TypeLettreTypeCP& l) { l.NumeroFichierExterne = 99; }},
        {"en-tête inexistant", [](TypeLettreTypeCP& l) { l.NumeroEntete = 99; }},
        {"suite inexistante", [](TypeLettreTypeCP& l) { l.IdentLettreTypeSuivante = 99; }},
    };
    for (const auto& c : cas) {
        TypeLettreTypeCP l = base.Modele(QStringLiteral("Rappel"), GIM_Responsable, CM_Absence);
        c.changer(l);
        EXPECT_THROW(base.Lettres().Creer(l), EExceptionReferencementInvalide) << c.nom;
    }

    // A follow-up is named by its ident; the template it follows keeps it.
    TypeLettreTypeCP rappel = base.Modele(QStringLiteral("Rappel"), GIM_Responsable, CM_Absence);
    rappel.IdentLettreTypeSuivante = base.Lettres().IdentDeNumero(premier);
    const uint32_t numeroRappel = base.Lettres().Creer(rappel);
    EXPECT_THROW(base.Lettres().Supprimer(premier), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(base.Fichiers().Supprimer(base.FDocument), EExceptionReferencementArticleSurSuppression);
    base.Lettres().Supprimer(numeroRappel);
    EXPECT_NO_THROW(base.Lettres().Supprimer(premier));
}

TEST(LettresTypes, RecherchesParLibelleEtParRattachement) {
    BaseModeles base;
    TXiLettreType& t = base.Lettres();
    const uint32_t resp = base.Lettre(QStringLiteral("Décharge"), GIM_Responsable);
    const uint32_t prof = base.Lettre(QStringLiteral("décharge"), GIM_Professeur);
    base.Lettre(QStringLiteral("Autre"), GIM_Responsable);

    TCardinalDynArray numeros;
    t.GetNumerosParLibelle(QStringLiteral("DÉCHARGE"), numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{resp, prof}));
    EXPECT_EQ(t.ChercherParLibelle(base.Modele(QStringLiteral("décharge"), GIM_Eleve)), resp);
    EXPECT_EQ(t.ChercherParLibelle(base.Modele(QStringLiteral("Inconnue"), GIM_Eleve)), 0u);

    TypeLettreTypeCP l;
    t.LireArticle(prof, l);
    TypeEnteteCP entete;
    entete.Libelle = QStringLiteral("Principal");
    l.NumeroEntete = base.Entetes().Creer(entete);
    t.Modifier(prof, l);
    t.GetNumerosParNumeroEntete(l.NumeroEntete, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{prof}));
    t.GetNumerosParNumeroFichierExterne(base.FDocument, numeros);
    EXPECT_EQ(numeros.size(), 3);
    EXPECT_EQ(t.GetNumeroEntete(prof), l.NumeroEntete);
    EXPECT_EQ(t.GetNumeroEntete(99), 0u);

    QString libelle = QStringLiteral("ancien");
    t.GetLibelle(resp, libelle);
    EXPECT_EQ(libelle, QStringLiteral("Décharge"));
    t.GetLibelle(99, libelle);
    EXPECT_TRUE(libelle.isEmpty());
}

TEST(LettresTypes, SuitesEnOrdreDesArticles) {
    BaseModeles base;
    TXiLettreType& t = base.Lettres();
    const uint32_t envoi = base.Lettre(QStringLiteral("Envoi"), GIM_Responsable, CM_Absence);
    std::vector<uint32_t> rappels;
    for (const char* nom : {"Rappel Z", "Rappel A", "Rappel M"}) {
        TypeLettreTypeCP l = base.Modele(QString::fromUtf8(nom), GIM_Responsable, CM_Absence);
        l.IdentLettreTypeSuivante = t.IdentDeNumero(envoi);
        rappels.push_back(t.Creer(l));
    }
    TCardinalDynArray numeros;
    t.GetNumerosParIdentLettreTypeSuivante(t.IdentDeNumero(envoi), numeros);
    EXPECT_EQ(Vecteur(numeros), rappels);
    t.GetNumerosParIdentLettreTypeSuivante(t.IdentDeNumero(rappels[0]), numeros);
    EXPECT_TRUE(numeros.empty());
}

TEST(LettresTypes, ParGenreEtCategorieEnOrdreDesLibelles) {
    BaseModeles base;
    TXiLettreType& t = base.Lettres();
    const uint32_t b = base.Lettre(QStringLiteral("B retenue"), GIM_Responsable, CM_Retenue);
    const uint32_t a = base.Lettre(QStringLiteral("a retenue"), GIM_Responsable, CM_Retenue);
    base.Lettre(QStringLiteral("Exclusion"), GIM_Responsable, CM_Exclusion);
    base.Lettre(QStringLiteral("Retenue prof"), GIM_Professeur, CM_Retenue);

    TCardinalDynArray numeros;
    t.GetNumerosParGenreEtCategorie(GIM_Responsable, CM_Retenue, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a, b}));
    // Nothing in this category, though the same kind has templates in the next one.
    t.GetNumerosParGenreEtCategorie(GIM_Responsable, CM_Devoir, numeros);
    EXPECT_TRUE(numeros.empty());
    t.GetNumerosParValeursGenreEtCategorie(GIM_Responsable, CM_AutrePunition, numeros);
    EXPECT_TRUE(numeros.empty());
    EXPECT_THROW(t.GetNumerosParGenreEtCategorie(GIM_Responsable, TypeCategorieMessage(40), numeros), ERangeError);
}

TEST(LettresTypes, CategorieEtGenreLus) {
    BaseModeles base;
    TXiLettreType& t = base.Lettres();
    const uint32_t n = base.Lettre(QStringLiteral("Stage"), GIM_MaitreDeStage, CM_StageReferent);
    EXPECT_EQ(t.GetCategorieDeNumero(n), CM_StageReferent);
    EXPECT_EQ(t.GetGenreDestinataireDeNumero(n), GIM_MaitreDeStage);
    EXPECT_EQ(t.GetCategorieDeNumero(99), CM_AbsenceEtRetard);
    EXPECT_EQ(t.GetGenreDestinataireDeNumero(99), GIM_Professeur);
    TypeLettreTypeCP l;
    l._Categorie = 0x200 + CM_Alerte;
    l._GenreDestinataire = GIM_Academie;
    EXPECT_EQ(TXiLettreType::GetCategorie(l), CM_Alerte);
    EXPECT_EQ(TXiLettreType::GetGenreDestinataire(l), GIM_Academie);
}

TEST(LettresTypes, UnModeleIntegrePeutChangerMaisPasDisparaitre) {
    BaseModeles base;
    TXiLettreType& t = base.Lettres();
    TypeLettreTypeCP l = base.Modele(QStringLiteral("Avertissement"), GIM_Responsable, CM_Sanction);
    l._OrigineCreation = OrigineCreationLettreTypeVersCardinal(OCLT_Pre_RespSanctionAvertissement);
    const uint32_t integre = t.Creer(l);
    t.ProtegerArticle(integre);
    const uint32_t utilisateur = base.Lettre(QStringLiteral("Mot"), GIM_Responsable);

    EXPECT_TRUE(t.EstModifiable(integre));
    EXPECT_FALSE(t.EstSupprimable(integre));
    EXPECT_TRUE(t.EstSupprimable(utilisateur));
    l.Libelle = QStringLiteral("Avertissement écrit");
    t.Modifier(integre, l);
    EXPECT_EQ(t.Contenu(integre)->Libelle, QStringLiteral("Avertissement écrit"));
    t.Vider();
    EXPECT_TRUE(t.EstSupprimable(integre));
}

TEST(LettresTypes, Extraction) {
    BaseModeles base;
    TXiLettreType& t = base.Lettres();
    const uint32_t a = base.Lettre(QStringLiteral("A"), GIM_Responsable);
    const uint32_t b = base.Lettre(QStringLiteral("B"), GIM_Responsable);
    const uint32_t c = base.Lettre(QStringLiteral("C"), GIM_Responsable);

    EXPECT_TRUE(t.ExtraireTous(true));
    for (uint32_t n : {a, b, c})
        EXPECT_TRUE(t.Contenu(n)->EstExtrait);

    // A number without template fails its write; those after it are left as they were.
    const uint32_t liste[] = {c, 99, a};
    EXPECT_FALSE(t.Extraire(liste, false));
    EXPECT_FALSE(t.Contenu(c)->EstExtrait);
    EXPECT_TRUE(t.Contenu(a)->EstExtrait);
    EXPECT_EQ(base.Fichiers().NombreArticles(), 1u);
    EXPECT_EQ(t.NombreArticles(), 3u);
}

TEST(LettresTypes, RepertoireDesModeles) {
    BaseModeles base;
    QString repertoire = QStringLiteral("ancien");
    base.Lettres().GetRepertoireModeles(repertoire);
    EXPECT_TRUE(repertoire.isEmpty());
    base.Fichiers().SetInstanciateurConfiguration(
        IPtr<IInstanciateurConfigurationFichierExterne>(Creer<TInstanciateurModeles>()));
    base.Lettres().GetRepertoireModeles(repertoire);
    EXPECT_EQ(repertoire, base.Fichiers().GetRepertoireRacine(GenreFichierExterneLettresTypes));
    EXPECT_TRUE(repertoire.endsWith(QStringLiteral("Modeles"))) << repertoire.toStdString();
}

TEST(LettresTypes, NomDeFichierDuLibelleResteDansSonDossier) {
    const std::pair<const char*, const char*> cas[] = {
        {"Convocation conseil", "Convocation conseil"},
        {"Décharge (1er envoi).", "Décharge (1er envoi)."},
        {"Abs/ret 1\\2", "Abs_ret 1_2"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {"ligne\nsuivante", "ligne_suivante"},
        {"..", "__"},
        {".", "_"},
        {"", "_"},
    };
    for (const auto& [libelle, attendu] : cas) {
        QString nom;
        TXiLettreTypeCP::NomFichierDeLibelle(QString::fromUtf8(libelle), nom);
        EXPECT_EQ(nom, QString::fromUtf8(attendu)) << libelle;
    }
}

// ---- SMS templates

TEST(SMSTypes, LibelleUniqueParGenreEtParCategorie) {
    BaseModeles base;
    base.Sms(QStringLiteral("Absence"), GIM_Responsable, CM_Absence);
    // The same kind and label, whatever the category ...
    EXPECT_THROW(base.Sms(QStringLiteral("absence"), GIM_Responsable, CM_Retard), EExceptionCreationImpossible);
    // ... and the same category and label, whatever the kind.
    EXPECT_THROW(base.Sms(QStringLiteral("Absence"), GIM_Eleve, CM_Absence), EExceptionCreationImpossible);
    EXPECT_NO_THROW(base.Sms(QStringLiteral("Absence"), GIM_Eleve, CM_Retard));
    EXPECT_EQ(base.SMS().NombreArticles(), 2u);
}

TEST(SMSTypes, UnModeleIntegreNeChangeNiNeDisparait) {
    BaseModeles base;
    TXiSMSType& t = base.SMS();
    const uint32_t integre = base.Sms(QStringLiteral("Retenue"), GIM_Responsable, CM_Retenue);
    t.ProtegerArticle(integre);
    const uint32_t utilisateur = base.Sms(QStringLiteral("Mot"), GIM_Responsable, CM_Divers);
    EXPECT_FALSE(t.EstModifiable(integre));
    EXPECT_FALSE(t.EstSupprimable(integre));
    EXPECT_TRUE(t.EstModifiable(utilisateur));
    EXPECT_TRUE(t.EstSupprimable(utilisateur));
    t.Vider();
    EXPECT_TRUE(t.EstModifiable(integre));
}

TEST(SMSTypes, Recherches) {
    BaseModeles base;
    TXiSMSType& t = base.SMS();
    const uint32_t retard = base.Sms(QStringLiteral("Retard"), GIM_Responsable, CM_Retard);
    const uint32_t absence = base.Sms(QStringLiteral("absence du jour"), GIM_Responsable, CM_Absence);
    const uint32_t ouverte = base.Sms(QStringLiteral("Absence ouverte"), GIM_Responsable, CM_Absence);
    base.Sms(QStringLiteral("Absence prof"), GIM_Professeur, CM_Remplacement);

    TypeSMSTypeCP cle;
    cle._GenreDestinataire = GIM_Responsable;
    cle.Libelle = QStringLiteral("RETARD");
    EXPECT_EQ(t.ChercherParGenreEtLibelle(cle), retard);
    cle._GenreDestinataire = GIM_Eleve;
    EXPECT_EQ(t.ChercherParGenreEtLibelle(cle), 0u);

    TCardinalDynArray numeros;
    t.GetNumerosParGenreEtLibelle(GIM_Responsable, QStringLiteral("Absence ouverte"), numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{ouverte}));
    t.GetNumerosParGenreEtLibelle(GIM_Professeur, QStringLiteral("Absence ouverte"), numeros);
    EXPECT_TRUE(numeros.empty());
    t.GetNumerosParGenreEtCategorie(GIM_Responsable, CM_Absence, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{absence, ouverte}));
    t.GetNumerosParGenreEtCategorie(GIM_Responsable, CM_Retenue, numeros);
    EXPECT_TRUE(numeros.empty());

    EXPECT_EQ(t.GetCategorieDeNumero(retard), CM_Retard);
    EXPECT_EQ(t.GetCategorieDeNumero(99), CM_AbsenceEtRetard);
    EXPECT_EQ(t.GetGenreDestinataireDeNumero(99), GIM_Professeur);
    EXPECT_EQ(TXiSMSType::GetGenreDestinataire(*t.Contenu(absence)), GIM_Responsable);
    QString libelle;
    t.GetLibelle(ouverte, libelle);
    EXPECT_EQ(libelle, QStringLiteral("Absence ouverte"));
}

} // namespace
} // namespace vsm
