#pragma once
// The stored form of one store table: its payload in the base file (an 8-byte
// header, then one entry per article, each behind a check word) and its
// persistence link, through which the store table's creations, modifications
// and deletions go. Per-table descendants convert between the table's record
// and its stored layout.
//
// Payload: last ident allocated (u32), record count N (i32), then N entries:
// "ArTi" (0x69547241) and the record, or "AnEc" (0x63456E41) alone when the
// article could not be converted.

#include "store/net/NetDonnee.h"
#include "store/xi/XiClientServeur.h"

#include <set>

namespace vsm {

class TBaseXi;
class TDictionnaireConvertisseurs;
struct ISessionDeTravail;

inline constexpr uint32_t CanaryArticle = 0x69547241;         // "ArTi"
inline constexpr uint32_t CanaryArticleNonEcrit = 0x63456E41; // "AnEc"

class TNetXi : public TCustomNetTable, public IPersistanceXi {
    VSM_INTERFACES(TCustomNetTable, IPersistanceXi)
public:
    // Installs itself as AXi's persistence link unless the base has no persistence.
    TNetXi(TNetBase* ANetBase, const std::vector<uint8_t>& ANumeros, const QString& ANom, TXiClientServeur_* AXi,
           TBaseXi* ABaseXi);
    ~TNetXi() override;

    TXiClientServeur_* Xi() const { return FXi; }
    int32_t NombreEnregistrements() const { return FNombreEnregistrements; }

    // Hooks around a change (kind 0 creation, 1 modification, 2 deletion); nothing here.
    virtual void AvantChangement(int32_t AGenre, uint32_t ANumero, const void* AEnregistrement);
    virtual void ApresChangement(int32_t AGenre, uint32_t ANumero);
    // Records a change in the base's command journal; nothing here.
    virtual void EnregistrerModification(int32_t AGenre, uint32_t ANumero);
    virtual void LireEnregistrementSpecifique(IFormatter* AFormatter, void* AEnregistrement);
    virtual void EcrireEnregistrementSpecifique(IFormatter* AFormatter, const void* AEnregistrement);
    // "Article inexistant %s (%s)".
    virtual QString MessageArticleInexistant();

    void DebutEnvoiPartiel() override { FEnvoiPartiel.clear(); }
    void FinEnvoiPartiel() override { FEnvoiPartiel.clear(); }
    void AjouterNumeroEnvoiPartiel(uint32_t AIdent) { FEnvoiPartiel.insert(AIdent); }
    bool EstNumeroEnvoiPartiel(uint32_t AIdent) const { return FEnvoiPartiel.count(AIdent) != 0; }
    int32_t NombreNumerosEnvoiPartiel() const { return int32_t(FEnvoiPartiel.size()); }

    // Sets the record count, then the four writing phases.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void EcrireEnTeteDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
    void EcrireContenuDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
    void LireEnTeteDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
    void LireContenuDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
    // The store's initial articles.
    void ApresLecture(IPtr<IErreur>& AErreur) override;
    QString NomClasseContenu() override;
    uint32_t NombreArticles() override { return FXi ? FXi->NombreArticles() : 0; }

    // IPersistanceXi: each refusal is raised as its result.
    uint32_t CreerArticle(void* AContenu) override;
    void ModifierArticle(uint32_t ANumero, const void* AContenu) override;
    void SupprimerArticle(uint32_t ANumero) override;
    QString NomTable() override { return Nom(); }

private:
    void EcrireArticle(IFormatter* AFormatter, uint32_t ANumero, IPtr<IErreur>& AErreur);
    void LireArticle(IFormatter* AFormatter, IPtr<IErreur>& AErreur);
    void EcrireEnregistrement(IFormatter* AFormatter);
    void LireEnregistrement(IFormatter* AFormatter);
    void Debuter();

    std::set<uint32_t> FEnvoiPartiel;
    int32_t FNombreEnregistrements = 0;
    TXiClientServeur_* FXi;
    TBaseXi* FBaseXi;
    bool FLienInstalle = false;
};

// A stored table whose stored layout is the table's own record type: the
// conversions copy the record.
class TNetXiIdentique : public TNetXi {
public:
    using TNetXi::TNetXi;
    IPtr<ISerialisateurParametre> CreerSerialisateurEnregistrement(uint32_t AOptions) override;
    void ConvertirDepuisStockage(const void* AStocke, void* AEnregistrement, IPtr<IErreur>& AErreur,
                                 bool AFlag) override;
    void ConvertirVersStockage(const void* AEnregistrement, void* AStocke, IPtr<IErreur>& AErreur, void* AExtra,
                               bool AFlag) override;
};

} // namespace vsm
