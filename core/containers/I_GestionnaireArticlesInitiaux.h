#pragma once
// The manager of a table's built-in records, run after a base is loaded or
// created: Initialiser and DeclarerArticlesParDefaut with a mode flag, then
// CreerArticlesInitiaux with the table's record count.

#include "core/objects/ObjetInterfacable.h"

namespace vsm {

struct IGestionnaireArticlesInitiaux : IInterface {
    static constexpr TGUID IID = "{33E56BCF-ECEB-4121-A218-BF88F4489639}"_guid;
    virtual void Initialiser(bool ASansCreation) = 0;
    virtual void DeclarerArticlesParDefaut(bool ASansCreation) = 0;
    virtual void CreerArticlesInitiaux(uint32_t ANombreArticles) = 0;
};

// Does nothing; the store's managers derive from it. Frees itself at zero.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable, public IGestionnaireArticlesInitiaux {
    VSM_INTERFACES(TObjetInterfacable, IGestionnaireArticlesInitiaux)
public:
    TGestionnaireArticlesInitiaux() : TObjetInterfacable(true) {}
    ~TGestionnaireArticlesInitiaux() override;
    void Initialiser(bool ASansCreation) override;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
};

} // namespace vsm
