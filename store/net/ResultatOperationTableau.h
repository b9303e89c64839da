#pragma once
// The result of an operation that applies one change to an array of articles
// of one table: it counts the articles that succeeded, keeps the numbers of
// those that failed and of those that were cancelled, and gathers the result
// of every failing article as a child result. It crosses a service boundary
// in the wire format, its articles travelling by identifier.

#include "core/containers/ListeCardinal.h"
#include "core/meta/Resultat.h"
#include "core/meta/TypeInfo.h"
#include "store/xi/XiClientServeur.h"

namespace vsm {

enum TypeOptionOperationTableau : uint8_t {
    OOT_AnnulerSiErreur = 0,              // the first article in error stops the operation
    OOT_ContinuerSiErreur = 1,            // go on, report the errors
    OOT_ContinuerSiErreurRetourSucces = 2 // go on, and always hand back the result
};

namespace detail {
inline constexpr const char* NomsTypeOptionOperationTableau[] = {"OOT_AnnulerSiErreur", "OOT_ContinuerSiErreur",
                                                                 "OOT_ContinuerSiErreurRetourSucces"};
} // namespace detail
// Its descriptor, for the service operations that take the option.
inline constexpr TTypeInfo TypeInfoTypeOptionOperationTableau{.Kind = tkEnumeration,
                                                              .Nom = "TypeOptionOperationTableau",
                                                              .Taille = int32_t(sizeof(TypeOptionOperationTableau)),
                                                              .OrdType = TOrdType::otUByte,
                                                              .MinValue = 0,
                                                              .MaxValue = 2,
                                                              .NomsValeurs = detail::NomsTypeOptionOperationTableau};

struct IEditionResultatOperationTableau : IInterface {
    static constexpr TGUID IID = "{FB5F824E-473C-45BC-8232-07B779DB1D13}"_guid;
    // Turns the exception into a result for IntegrerResultat; always true.
    virtual bool IntegrerException(const std::exception& AException, uint32_t AArticle,
                                   TypeOptionOperationTableau AOption) = 0;
    // True for a success. With OOT_AnnulerSiErreur an error raises this result.
    virtual bool IntegrerResultat(IResultat* AResultat, uint32_t AArticle, TypeOptionOperationTableau AOption) = 0;
    virtual bool GetResultat(TypeOptionOperationTableau AOption, IPtr<IResultat>& AResultat) = 0;
    virtual void AjouterSucces() = 0;
    virtual void AjouterArticleEnErreur(uint32_t AArticle) = 0;
    virtual void AjouterArticleAnnule(uint32_t AArticle) = 0;
    virtual void AjouterSousResultat(IResultat* AResultat) = 0;
    virtual void SetToleranceArticlesAbsents(bool AValeur) = 0;
    virtual void SetTable(TXiClientServeur_* ATable) = 0;
};

struct IResultatOperationTableau : IResultat {
    static constexpr TGUID IID = "{936599E3-72BD-4AD9-BECD-C4E00036497F}"_guid;
    virtual int32_t NombreSucces() = 0;
    virtual TCardinalDynArray ArticlesEnErreur() = 0;
    virtual TCardinalDynArray ArticlesAnnules() = 0;
    virtual int32_t NombreArticlesEnErreur() = 0;
};

// What a reader's serialisation context gives: the table stored under a name
// in the base being read.
struct IContexteTablesStockees : IInterface {
    static constexpr TGUID IID = "{0B6E2D57-94A3-4C1F-8E7D-25F9A31C6B08}"_guid;
    // Null when the base has no table of that name.
    virtual TXiClientServeur_* TableParNomStocke(const QString& ANom) = 0;
};

class TResultatOperationTableau : public TResultat,
                                  public IEditionResultatOperationTableau,
                                  public IResultatOperationTableau {
    VSM_INTERFACES(TResultat, IEditionResultatOperationTableau, IResultatOperationTableau)
    VSM_OBJET_SERIALISABLE(TResultatOperationTableau)
public:
    QString Message() override { return TResultat::Message(); }
    int32_t NombreResultats() override { return TResultat::NombreResultats(); }
    IResultats Resultats() override { return TResultat::Resultats(); }
    IResultats TousLesResultats() override { return TResultat::TousLesResultats(); }
    [[noreturn]] void Lever() override { TResultat::Lever(); }
    void AjouterResultat(IResultat* AResultat) override { TResultat::AjouterResultat(AResultat); }
    void AjouterA(IResultat* AParent) override { TResultat::AjouterA(AParent); }

    TResultatOperationTableau() = default;
    ~TResultatOperationTableau() override;

    bool IntegrerException(const std::exception& AException, uint32_t AArticle,
                           TypeOptionOperationTableau AOption) override;
    bool IntegrerResultat(IResultat* AResultat, uint32_t AArticle, TypeOptionOperationTableau AOption) override;
    bool GetResultat(TypeOptionOperationTableau AOption, IPtr<IResultat>& AResultat) override;
    void AjouterSucces() override { ++FNombreSucces; }
    void AjouterArticleEnErreur(uint32_t AArticle) override { FArticlesEnErreur.Append(AArticle); }
    void AjouterArticleAnnule(uint32_t AArticle) override { FArticlesAnnules.Append(AArticle); }
    void AjouterSousResultat(IResultat* AResultat) override { TResultat::AjouterResultat(AResultat); }
    void SetToleranceArticlesAbsents(bool AValeur) override { FToleranceArticlesAbsents = AValeur; }
    void SetTable(TXiClientServeur_* ATable) override { FTable = ATable; }

    int32_t NombreSucces() override { return FNombreSucces; }
    TCardinalDynArray ArticlesEnErreur() override;
    TCardinalDynArray ArticlesAnnules() override;
    int32_t NombreArticlesEnErreur() override { return FArticlesEnErreur.Count(); }

    bool EstErreur() override { return !FArticlesEnErreur.IsEmpty(); }
    bool EstAnnulation() override;

    TXiClientServeur_* Table() const { return FTable; }
    bool ToleranceArticlesAbsents() const { return FToleranceArticlesAbsents; }

    // After the child results: the stored name of the table, the number of
    // successes, then the articles in error and the cancelled ones, each list
    // as a count and the articles' identifiers.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    void EcrireArticles(IFormatter* AFormatter, const TypeListeCardinal& AArticles);
    void LireArticles(IFormatter* AFormatter, TypeListeCardinal& AArticles);

    int32_t FNombreSucces = 0;
    TypeListeCardinal FArticlesEnErreur;
    TypeListeCardinal FArticlesAnnules;
    TXiClientServeur_* FTable = nullptr;
    bool FToleranceArticlesAbsents = false;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatOperationTableau, TResultat)

// The articles in error of a result of an array operation; empty for any other result.
TCardinalDynArray ArticlesEnErreurDeResultat(IResultat* AResultat);

// The partial results of the array operations of the services, with their titles.
class TResultatBaseSuppressionTableauPartielle : public TResultatOperationTableau {
    VSM_OBJET_SERIALISABLE(TResultatBaseSuppressionTableauPartielle)
public:
    QString Message() override;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau)

class TResultatBaseModificationTableauPartielle : public TResultatOperationTableau {
    VSM_OBJET_SERIALISABLE(TResultatBaseModificationTableauPartielle)
public:
    QString Message() override;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau)

class TResultatBaseCreationTableauPartielle : public TResultatOperationTableau {
    VSM_OBJET_SERIALISABLE(TResultatBaseCreationTableauPartielle)
public:
    QString Message() override;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau)

// The deletion result tolerates articles that no longer exist.
IPtr<IEditionResultatOperationTableau> CreerResultatSuppressionTableauPartielle();
IPtr<IEditionResultatOperationTableau> CreerResultatModificationTableauPartielle();
IPtr<IEditionResultatOperationTableau> CreerResultatCreationTableauPartielle();

void DeclarerClassesResultatsTableau();

} // namespace vsm
