#pragma once
// What the relation services of teachers and staff members share: the
// declaration of their article-number arguments, and the deletion checks.

#include "core/invocation/ProxyServiceInvocable.h"

#include <initializer_list>

namespace vsm {

class TXiClientServeur_;

struct TLienNumeroArticle {
    const char* Operation;
    const char* Parametre;
    TXiClientServeur_* Table;
};

// Each argument becomes an article number of its table in the description.
void LierNumerosArticlesRelation(IInfoServiceInvocable* AInfo, std::initializer_list<TLienNumeroArticle> ALiens);

} // namespace vsm
