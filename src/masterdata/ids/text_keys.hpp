#pragma once

/// Every enum that texts are looked up by.

#include "masterdata/ids/ab_id.hpp"
#include "masterdata/ids/acv_id.hpp"
#include "masterdata/ids/dress_id.hpp"
#include "masterdata/ids/help_icon_id.hpp"
#include "masterdata/ids/item_id.hpp"
#include "masterdata/ids/lk.hpp"
#include "masterdata/ids/obj_id.hpp"
#include "masterdata/ids/quest_ids.hpp"
#include "masterdata/ids/rcd_id.hpp"
#include "masterdata/ids/tutorial_ids.hpp"
