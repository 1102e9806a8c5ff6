#pragma once

#include "car/records/CarData.h"

namespace rz {

// `PlayerID` is the other party: the buyer of a received offer, the seller of a sent one.
struct CarBuyOffer {
    std::string ID;
    std::string PlayerID;
    CarData CarData;
    int OfferPrice = 0;
};
BOOST_DESCRIBE_STRUCT(CarBuyOffer, (), (ID, PlayerID, CarData, OfferPrice))

// Which list a selected row is in.
BOOST_DEFINE_ENUM_CLASS(OfferType, SENT, RECEVIED, COMPLETED, NONE);

} // namespace rz
