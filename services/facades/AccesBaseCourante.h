#pragma once
// Where the facades find the current base and a base's proxy list. The layer
// that keeps the table of open bases installs the two look-ups when it starts;
// tests install their own.
// Main thread only.

#include <cstdint>
#include <functional>

namespace vsm {

class TBaseXi;
class TListeProxiesServicesInvocables;

struct TAccesBases {
    // The entry of the table of open bases at that number (null when none).
    std::function<TBaseXi*(uint32_t ANumeroBase)> BaseOuverte;
    // The proxy list of a base (null when it has none).
    std::function<TListeProxiesServicesInvocables*(TBaseXi* ABase)> ListeProxies;
};

// Replaces the installed look-ups; empty members remove them.
void InstallerAccesBases(const TAccesBases& AAcces);

// The open base at the current base number; raises "Erreur interne : aucune
// base ouverte n'est courante" when there is none.
TBaseXi* BaseXiCourante();

// The base's proxy list; raises "Erreur interne : la base n'a pas de liste de
// proxies" when it has none.
TListeProxiesServicesInvocables& ListeProxiesDeBase(TBaseXi* ABase);

} // namespace vsm
