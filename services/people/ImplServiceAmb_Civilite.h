#pragma once
// The civilities ("M.", "Mme" and the like) that guardians, staff members,
// teachers, inspectors, ministry guardian records and internship tutors point
// to. The four built-in civilities cannot be changed or deleted.
// Main thread only.

#include "services/people/IServiceCivilite.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiCivilite;

class TServiceCivilite : public TServiceAmberon, public IServiceCivilite {
    VSM_INTERFACES(TServiceAmberon, IServiceCivilite)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceCivilite(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // The record as given.
    void CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) override;
    // The table's default record with that name.
    void Creer(const QString& ANomCivilite, uint32_t& ANumeroCree) override;
    // Both refuse a missing or built-in civility.
    void ModifierNom(uint32_t ANumeroCivilite, const QString& ANom) override;
    void ModifierOrigineCreation(uint32_t ANumeroCivilite, TypeOrigineCreationCivilite AOrigineCreation) override;
    // Every person left with the civility loses it, then the civility goes;
    // all or nothing.
    void Supprimer(uint32_t ANumeroCivilite) override;

protected:
    void DeclarerProxies() override;

private:
    TXiCivilite& FCivilites;
};

} // namespace vsm
