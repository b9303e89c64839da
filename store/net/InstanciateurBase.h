#pragma once
// The stored base's serialisation context, which resolves the base's data
// blocks by name before its own directory, and the base instanciator from
// which an edition's instanciator derives: the defaults of every
// customisation and the publication of the current base.

#include "core/invocation/SerialisateurArticle.h"
#include "store/net/ContexteSerialisation.h"
#include "store/net/I_PersonnalisationNetBase.h"
#include "store/net/ResultatOperationTableau.h"

namespace vsm {

class TNetBase;

// Registers "NetBase" (the stored base) and "BaseXi" (its store). A name is
// first looked up among the base's data blocks (a stored table by table name,
// "PARAMBASE", "NOTIFICATIONS"), then in the directory.
class TContexteSerialisationNetBase : public TContexteSerialisation,
                                      public IContexteTablesStockees,
                                      public IContexteNetTablesInvocation {
    VSM_INTERFACES(TContexteSerialisation, IContexteTablesStockees, IContexteNetTablesInvocation)
public:
    // The base is not counted: it owns the context's users.
    explicit TContexteSerialisationNetBase(TNetBase* ANetBase);
    ~TContexteSerialisationNetBase() override;

    TNetBase* NetBase() const { return FNetBase; }
    // The base is going: its blocks and objects are no longer answered.
    void Detacher();
    TObjetContexte GetObjet(const QString& ANom) override;

    TXiClientServeur_* TableParNomStocke(const QString& ANom) override;
    INetTableArticlesInvocation* NetTableDeNom(const QString& ANom) override;

private:
    TNetBase* FNetBase;
};

class TCustomInstanciateurBase : public TObjetInterfacable, public IPersonnalisationNetBase, public IInstanciateurBase {
    VSM_INTERFACES(TObjetInterfacable, IPersonnalisationNetBase, IInstanciateurBase)
public:
    // AAvecProxies: the published base's local proxy list goes to the publication target.
    explicit TCustomInstanciateurBase(bool AAvecProxies);
    ~TCustomInstanciateurBase() override;

    // IPersonnalisationNetBase, with the defaults of every edition.
    void CreerContexteSerialisation(TNetBase* ANetBase, IPtr<IContexteSerialisation>& AContexte) override;
    void CreerFichierNetBase(TNetBase* ANetBase, IPtr<IFichierNetBase>& AFichier) override = 0;
    // One mode: read-write exclusive.
    void GetModesOuverture(TNetBase* ANetBase, TypeModesOuvertureFichier& AModes) override;
    // A TNetSessionDeTravail.
    void CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs, TNetBase* ANetBase,
                               IControleBase* AControleBase, IPtr<ISessionDeTravail>& ASession) override;
    void GetPatcheurs(TNetBase* ANetBase, std::vector<IPtr<IPatcheurBase>>& APatcheurs) override;
    void GetControleFinLecture(IPtr<IControleFinLecture>& AControle) override;
    void InitialiserBase(TNetBase* ANetBase) override;
    // Publishes the base numbered 0.
    void ApresOuverture(TNetBase* ANetBase) override;
    // Unpublishes the published base.
    void AvantFermeture(TNetBase* ANetBase) override;
    void NotifierLiberation() override;
    void GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override;
    int32_t GetParametreEntier() override { return 0; }
    bool GetParametreBooleen() override { return true; }
    void GetVerifiable(TNetBase* ANetBase, IPtr<IInterface>& AVerifiable) override;

    // IInstanciateurBase
    void CreerBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override = 0;
    TNetBase* GetBasePubliee() override { return FBasePubliee; }
    void PublierBase(TNetBase* ANetBase) override;

protected:
    // Where the published base goes; none by default.
    virtual IPtr<ICiblePublicationBase> CiblePublication();

private:
    bool FAvecProxies;
    TNetBase* FBasePubliee = nullptr;
};

} // namespace vsm
