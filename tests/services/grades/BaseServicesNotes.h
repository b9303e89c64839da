#pragma once
// A school base with the grading services on its proxy list, real nested
// base transactions, and one class service ready for assessments: a teacher
// of a subject of a subject group, a class at a level, students of the class
// and of another class over the school year, and grading periods.

#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationProfMetaMatiere.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "model/tables/decl/MentionsEtExamens.h"
#include "platform/rtl/DateTime.h"
#include "services/grades/ImplServiceAmb_Devoir.h"
#include "services/grades/ImplServiceAmb_NoteDEleve.h"
#include "services/grades/ImplServiceAmb_RelationDevoirService.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <functional>
#include <vector>

namespace vsm::essai {

// Every transaction is a real transaction of the base's tables, nested in the
// one already open; the journal counts how they ended.
class TTransactionNotes : public TObjetInterfacable, public ITransactionBase {
    VSM_INTERFACES(TObjetInterfacable, ITransactionBase)
public:
    TTransactionNotes(TBaseXi* ABase, int* AOuvertes) : FOuvertes(AOuvertes) {
        TSetupBaseXi::DebuterTransaction(ABase, FTransaction);
        ++*FOuvertes;
    }
    ~TTransactionNotes() override {
        if (!FTerminee)
            Annuler();
    }
    int32_t GetNiveau() override { return 1; }
    void Annuler() override {
        Terminer([this] { FTransaction.Annuler(); });
    }
    void Valider() override {
        Terminer([this] { FTransaction.Valider(); });
    }
    IPtr<ITransactionBase> DebuterSousTransaction() override { return nullptr; }
    void AjouterInfosSupplementaires(TInfosTransactionSupplementaire* AInfos) override { delete AInfos; }
    TInfosTransactionSupplementaire* GetInfosSupplementaire(const QString&) override { return nullptr; }
    IPtr<ITransactionBase> GetTransactionParente() override { return nullptr; }
    bool EstSimulation() override { return false; }

private:
    void Terminer(const std::function<void()>& AFin) {
        if (FTerminee)
            return;
        FTerminee = true;
        --*FOuvertes;
        AFin();
    }

    TypeTransactionBaseXi FTransaction;
    int* FOuvertes;
    bool FTerminee = false;
};

class TProprietaireNotes : public TObjetInterfacable, public IBaseTrans {
    VSM_INTERFACES(TObjetInterfacable, IBaseTrans)
public:
    explicit TProprietaireNotes(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {
        TSetupBaseXi::DefinirProprietaireTransactions(FBase, this);
    }
    ~TProprietaireNotes() override { TSetupBaseXi::DefinirProprietaireTransactions(FBase, nullptr); }
    IPtr<ITransactionBase> CreerTransaction(bool) override {
        return IPtr<ITransactionBase>(Creer<TTransactionNotes>(FBase, &Ouvertes));
    }
    IPtr<ITransactionBase> GetTransactionCourante() override { return nullptr; }
    void SetTransactionCourante(ITransactionBase*) override {}
    bool EstEnSimulation() override { return false; }
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() override { return nullptr; }

    int Ouvertes = 0;

private:
    TBaseXi* FBase;
};

inline TDateTime J(int AMois, int AJour) { return EncodeDate(AMois >= 9 ? 2025 : 2026, AMois, AJour); }

inline constexpr uint16_t N(int AEntier, int ACentiemes = 0) { return uint16_t(AEntier * 256 + ACentiemes); }

class TBaseServicesNotes : public TBaseAmbEssai {
public:
    TBaseServicesNotes() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(9, 1), J(6, 30));
        FDevoirs = CreerService<TServiceDevoir>(&FProxies, &FBase, nullptr);
        FNotes = CreerService<TServiceNoteDEleve>(&FProxies, &FBase, nullptr);
        FLiens = CreerService<TServiceRelationDevoirService>(&FProxies, &FBase, nullptr);

        FNiveau = Niveau("3EME");
        FClasse = FArticles.Classe(QStringLiteral("3A"), FNiveau);
        FAutreClasse = FArticles.Classe(QStringLiteral("3B"), FNiveau);
        FProf = FArticles.Professeur(QStringLiteral("Dupont"));
        TypeMetaMatiere meta;
        meta.Libelle = QStringLiteral("Sciences");
        FMetaMatiere = FBase.Xi<TXiMetaMatiere>().Creer(meta);
        FMatiere = Matiere("Maths", FMetaMatiere);
        FService = Service(FMatiere, FClasse, 0);
        FServiceAutreClasse = Service(FMatiere, FAutreClasse, 0);
        FT1 = Periode("Trimestre 1");
        FT2 = Periode("Trimestre 2");
        for (const char* nom : {"Martin", "Durand", "Petit"})
            FEleves.push_back(Eleve(nom, FClasse));
        FEleveAutreClasse = Eleve("Bernard", FAutreClasse);
    }

    uint32_t Niveau(const char* ALibelle) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiNiveau>().Creer(n);
    }
    uint32_t Matiere(const char* ALibelle, uint32_t AMeta) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        m.Code = m.Libelle.left(3);
        m.NumeroMetaMatiere = AMeta;
        return Matieres().Creer(m);
    }
    // A subject service of a class or a group, its own parent.
    uint32_t Service(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe) {
        TXiService& t = FBase.Xi<TXiService>();
        TypeService s;
        t.InitialiserArticle(s);
        s.GenreService = GS_Matiere;
        s.NumeroMatiere = AMatiere;
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroProfesseur = FProf;
        const uint32_t n = t.Creer(s);
        t.LireArticle(n, s);
        s.IdentServicePere = s.Ident;
        t.Modifier(n, s);
        return n;
    }
    uint32_t Periode(const char* ALibelle) {
        TypePeriodeNotation p;
        FBase.Xi<TXiPeriodeNotation>().InitialiserArticle(p);
        p.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiPeriodeNotation>().Creer(p);
    }
    // A student of the class over the whole school year.
    uint32_t Eleve(const char* ANom, uint32_t AClasse) {
        const uint32_t eleve = FArticles.Eleve(QString::fromUtf8(ANom));
        TypeRelationRessourceEleve r;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = AClasse;
        r.NumeroEleve = eleve;
        r.DateDebut = J(9, 1);
        r.DateFin = J(6, 30);
        FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
        return eleve;
    }

    // An assessment of the class service (or of AService) in the first
    // trimester, coefficient 1.00 on 20, created through the service.
    uint32_t Devoir(uint32_t AService = 0, uint16_t ACoefficient = N(1)) {
        const uint32_t service = AService ? AService : FService;
        uint32_t numero = 0;
        FDevoirs->Creer(service, J(10, 6), ACoefficient, false, false, false, QString(), N(20), false, J(10, 6), 1,
                        {service}, {FT1}, {0}, numero);
        return numero;
    }
    uint32_t Note(uint32_t ADevoir, uint32_t AEleve, uint16_t ANote, bool AMAJ = true) {
        uint32_t numero = 0;
        FNotes->Creer(ANote, AEleve, ADevoir, AMAJ, numero);
        return numero;
    }
    TypeDevoir LireDevoir(uint32_t ANumero) {
        TypeDevoir d;
        Devoirs().LireArticle(ANumero, d);
        return d;
    }
    // The teacher's running sums for the class service's key; all 0 without an article.
    TypeRelationProfMetaMatiere Statistiques() {
        TypeRelationProfMetaMatiere s;
        const uint32_t n = FBase.Xi<TXiRelationProfMetaMatiere>().ChercherRelation(FMetaMatiere, FNiveau, FProf);
        if (n)
            FBase.Xi<TXiRelationProfMetaMatiere>().LireArticle(n, s);
        return s;
    }
    std::vector<uint32_t> NotesDe(uint32_t ADevoir) {
        TCardinalDynArray n;
        Notes().ListerNotesDeDevoir(ADevoir, n);
        return {n.begin(), n.end()};
    }
    std::vector<uint32_t> LiensDe(uint32_t ADevoir) {
        TCardinalDynArray n;
        Liens().ListerRelationsDeDevoir(ADevoir, n);
        return {n.begin(), n.end()};
    }

    TXiDevoir& Devoirs() { return FBase.Xi<TXiDevoir>(); }
    TXiNoteDEleve& Notes() { return FBase.Xi<TXiNoteDEleve>(); }
    TXiRelationDevoirService& Liens() { return FBase.Xi<TXiRelationDevoirService>(); }
    TXiMasqueNote& Masques() { return FBase.Xi<TXiMasqueNote>(); }

    TProprietaireNotes FProprietaire{&FBase};
    TListeProxiesServicesInvocables FProxies;
    TArticlesMinimaux FArticles;
    TServiceDevoir* FDevoirs = nullptr;
    TServiceNoteDEleve* FNotes = nullptr;
    TServiceRelationDevoirService* FLiens = nullptr;
    uint32_t FNiveau = 0, FClasse = 0, FAutreClasse = 0, FProf = 0, FMetaMatiere = 0, FMatiere = 0;
    uint32_t FService = 0, FServiceAutreClasse = 0, FT1 = 0, FT2 = 0, FEleveAutreClasse = 0;
    std::vector<uint32_t> FEleves;
};

} // namespace vsm::essai
