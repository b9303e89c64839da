#pragma once
// Verification of one store table, in two passes. The reference pass finds the
// articles whose reference fields name missing articles and, when correcting,
// hands each broken reference to the corrector declared for its field. The
// specific pass runs the table's own checks: article checks on every article
// in a test-and-correct loop, then table checks once. Each pass answers one
// error whose text is a report for developers, or null when nothing was found.
// A concrete verifier derives from TVerificateurTable and declares its
// correctors and checks in AjouterVerificateurs.

#include "core/containers/DynArray.h"
#include "store/verification/Verification.h"

#include <QtCore/QHash>

#include <memory>
#include <unordered_map>
#include <vector>

namespace vsm {

class TBaseXi;
class TInfoChamp;
class TXiClientServeur_;

struct ICorrecteurArticle : IInterface {
    static constexpr TGUID IID = "{8D2F6A41-0C5B-4E93-B7A8-3E1D9C0F2B64}"_guid;
    virtual TInfoChamp* GetChamp() = 0;
    // True when the corrector's field exists and holds a Cardinal.
    virtual bool Preparer(TBaseXi* ABase, TXiClientServeur_* ATable) = 0;
    virtual void CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) = 0;
};

// A corrector of one reference field; does nothing here.
class TCorrecteurArticle : public TObjetInterfacable, public ICorrecteurArticle {
    VSM_INTERFACES(TObjetInterfacable, ICorrecteurArticle)
public:
    explicit TCorrecteurArticle(const QString& ANomChamp);

    TInfoChamp* GetChamp() override { return FChamp; }
    bool Preparer(TBaseXi* ABase, TXiClientServeur_* ATable) override;
    void CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) override;

    // "<message> (Table <class> ArticleNumero <number>)".
    IPtr<IErreur> ErreurArticle(const QString& AMessage, uint32_t ANumero) const;

protected:
    TBaseXi* FBaseXi = nullptr;
    TXiClientServeur_* FXiObj = nullptr;
    TInfoChamp* FChamp = nullptr;
    bool FChampCherche = false;
    QString FNomChamp;
};

// Deletes the article.
class TCorrecteurSuppression : public TCorrecteurArticle {
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    void CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
};

// Writes ValeurCorrection into the field.
class TCorrecteurModification : public TCorrecteurArticle {
public:
    TCorrecteurModification(const QString& ANomChamp, uint32_t AValeurCorrection)
        : TCorrecteurArticle(ANomChamp), FValeurCorrection(AValeurCorrection) {}
    uint32_t ValeurCorrection() const { return FValeurCorrection; }
    void CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) override;

private:
    uint32_t FValeurCorrection;
};

// The options that the checks of the specific pass receive: the caller's, with
// the state of the test-and-correct loops.
class TOptionsVerificationArticle : public TImplOptionsVerification {
public:
    using TImplOptionsVerification::TImplOptionsVerification;
    int32_t NombreCorrections = 0;
    bool ContinuerCorrection = true;
    bool ContinuerArticles = true;

    // The object behind options that a check receives; null for others.
    static TOptionsVerificationArticle* De(IOptionsVerification* AOptions);
};

// One check of a table, owned by its verifier.
class TVerificationUnitaire {
public:
    virtual ~TVerificationUnitaire();
    // A new error with the text.
    virtual IPtr<IErreur> GenerationErreurStandard(const QString& ATexte, uint32_t ANumero);
    virtual void Init(TBaseXi* ABase, TXiClientServeur_* ATable);
    // The class name, as reports show it.
    QString NomClasse() const;

    // Delete or rewrite an article; the error carries the outcome.
    IPtr<IErreur> SuppressionArticle(uint32_t ANumero);
    IPtr<IErreur> ModificationArticle(uint32_t ANumero, const void* AContenu);
    // Appends the error's text (CR LF first unless ATexte is empty) and releases it.
    static void ChainerErreurEtDetruireErreurFille(QString& ATexte, IPtr<IErreur>& AErreur);

    TBaseXi* FBaseXi = nullptr;
    TXiClientServeur_* FXiObj = nullptr;
    // Milliseconds spent, when the verifiers' cost is measured.
    uint32_t FTickCount = 0;
};

class TVerificationArticle : public TVerificationUnitaire {
public:
    // Null for article 0.
    IPtr<IErreur> GenerationErreurStandard(const QString& ATexte, uint32_t ANumero) override;
    // Null when the article is sound.
    virtual IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions);
    // Here: ends the loop (ContinuerCorrection false) and answers null.
    virtual IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions);
};

class TVerificationTable : public TVerificationUnitaire {
public:
    virtual IPtr<IErreur> Tester(IOptionsVerification* AOptions);
    // Here: ends the loop (ContinuerCorrection false) and answers null.
    virtual IPtr<IErreur> Corriger(IOptionsVerification* AOptions);
};

class TVerificationArticles {
public:
    TVerificationArticles() = delete;
    // The test-and-correct loop of one check on one article; its text goes to
    // ATexte as "<check>><table>><number>> <text>¤". Nothing with null options.
    static void VerifierLArticleNumero(TVerificationArticle* AVerification, uint32_t ANumero,
                                       TOptionsVerificationArticle* AOptions, QString& ATexte);
};

// Table class name -> the numbers of its articles with broken references.
using TArticlesEnErreur = QHash<QString, TCardinalDynArray>;
using TVerificationsUnitaires = std::vector<std::unique_ptr<TVerificationUnitaire>>;

class TVerificateurTable {
public:
    // Use Creer, which runs Initialiser once the object is complete.
    TVerificateurTable(TBaseXi* ABase, TXiClientServeur_* ATable);
    virtual ~TVerificateurTable();
    TVerificateurTable(const TVerificateurTable&) = delete;
    TVerificateurTable& operator=(const TVerificateurTable&) = delete;

    template <class V>
    static std::unique_ptr<V> Creer(TBaseXi* ABase, TXiClientServeur_* ATable, bool AAvecInitialisation) {
        auto verificateur = std::make_unique<V>(ABase, ATable);
        if (AAvecInitialisation)
            verificateur->Initialiser();
        return verificateur;
    }

    // Empties the correctors and checks, then declares them again.
    virtual void Initialiser();
    // Declares the correctors and checks; nothing here.
    virtual void AjouterVerificateurs() {}

    // Dropped when its field is missing or not a Cardinal; EListError for a
    // second corrector of one field.
    void DeclarerCorrecteurReference(IPtr<ICorrecteurArticle> ACorrecteur);
    void AjouterVerificationArticle(std::unique_ptr<TVerificationArticle> AVerification);
    void AjouterVerificationTable(std::unique_ptr<TVerificationTable> AVerification);
    // Any other kind of check is dropped.
    void AjouterVerificationUnitaire(std::unique_ptr<TVerificationUnitaire> AVerification);

    IPtr<IErreur> VerifierReferencements(IOptionsVerification* AOptions, TArticlesEnErreur* AArticlesEnErreur);
    IPtr<IErreur> VerifierSpecifiques(IOptionsVerification* AOptions, const TCardinalDynArray* AArticlesEnErreur);

    // Runs both passes with correction by hand: the whole verifier when
    // AVerifications is empty, else those checks alone. Any error is gathered
    // under AErreur, created as "RÉSUMÉ CORRECTIONS" when null.
    template <class V>
    static void CorrigerUnitaire(TBaseXi* ABase, TXiClientServeur_* ATable, IPtr<IErreur>& AErreur,
                                 TVerificationsUnitaires AVerifications) {
        const bool initialiser = AVerifications.empty();
        CorrigerUnitaireAvec(*Creer<V>(ABase, ATable, initialiser), AErreur, std::move(AVerifications));
    }

    // The article check with the highest measured cost above ACoutMax (the
    // first among equals), with its rank; unchanged when none is higher.
    void ChercherCoutMaximum(TVerificationArticle*& AVerification, uint32_t& ACoutMax, int32_t& ARang) const;

    TBaseXi* BaseXi() const { return FBaseXi; }
    TXiClientServeur_* XiObj() const { return FXiObj; }
    QString ClassXi() const;
    QString NomClasse() const;
    int32_t NombreVerificationsArticles() const { return int32_t(FVerificateursArticles.size()); }
    int32_t NombreVerificationsTable() const { return int32_t(FVerificateursTable.size()); }

protected:
    static void CorrigerUnitaireAvec(TVerificateurTable& AVerificateur, IPtr<IErreur>& AErreur,
                                     TVerificationsUnitaires AVerifications);

    TBaseXi* FBaseXi;
    TXiClientServeur_* FXiObj;
    std::unique_ptr<std::unordered_map<TInfoChamp*, IPtr<ICorrecteurArticle>>> FCorrecteursArticles;
    std::vector<std::unique_ptr<TVerificationArticle>> FVerificateursArticles;
    std::vector<std::unique_ptr<TVerificationTable>> FVerificateursTable;
};

// A report listing article numbers of one table. Serialised, the numbers
// travel as idents with the name of the table's stored form.
class TRapportVerificationListeNumeros : public TRapportVerification {
    VSM_OBJET_SERIALISABLE(TRapportVerificationListeNumeros)
public:
    TRapportVerificationListeNumeros() = default;
    TRapportVerificationListeNumeros(const QString& ACle, TXiClientServeur_* ATable)
        : TRapportVerification(ACle), FTable(ATable) {}

    TXiClientServeur_* Table() const { return FTable; }
    TCardinalDynArray& Numeros() { return FNumeros; }
    const TCardinalDynArray& Numeros() const { return FNumeros; }
    // Keeps the numbers of live articles, ascending, without duplicates.
    void Purger() override;

    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    TXiClientServeur_* FTable = nullptr;
    TCardinalDynArray FNumeros;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TRapportVerificationListeNumeros, TRapportVerification)

} // namespace vsm
